#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Core::UI::View::Element {

// Pins a UI marker over a world object every frame. The point is the
// target's position with its height replaced by the tallest box collider
// below the element, when it has any.
class ElementFollow3dObject : public engine::Behaviour {
 public:
  void Set(engine::Component* target, engine::Camera* camera, engine::RectTransform* canvas);
  void Set(engine::SceneObject* target, engine::Camera* camera, engine::RectTransform* canvas);
  void UpdatePosition();

 protected:
  void Update() override { UpdatePosition(); }

 private:
  engine::Ref<engine::Transform> _target;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::RectTransform> _canvas;
};

}  // namespace Core::UI::View::Element
