#pragma once

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace engine {
class PointerEventData;
}

// One-finger drag on a model view's touch area that turns a camera around
// the target model about the world up axis: `weight` degrees per screen
// width. A second finger stops the turning until one pointer is left.
// The lobby's and the creation panel's touch areas carry the double-touch
// model controller (UIModelController_New), which already orbits the same
// virtual camera around the model centre; this control is kept for a model
// view whose touch area has no other controller, and is not added beside
// that one, where the two would turn the camera twice for one drag.
class UIActorModelCameraController : public engine::Behaviour {
 public:
  float weight = 180.0f;

  engine::Transform* Camera() const { return _camera; }
  void SetCamera(engine::Transform* camera) { _camera = camera; }
  engine::Transform* TargetTransfom() const { return _target; }
  void SetTargetTransfom(engine::Transform* target) { _target = target; }

  void OnPointDown(const engine::PointerEventData& data);
  void OnPointUp(const engine::PointerEventData& data);
  void OnDragForSingle(const engine::PointerEventData& data);
  void OnClick(const engine::PointerEventData& data) { (void)data; }

  int TrackedPointerCount() const { return static_cast<int>(_prevPointDic.size()); }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Transform> _camera;
  engine::Ref<engine::Transform> _target;
  std::map<int, engine::Vector2> _prevPointDic;
};
