#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Core::UI {

// A UI component without behaviour of its own that caches its object, its
// transform and its rect frame on first access.
class Empty : public engine::Behaviour {
 public:
  engine::SceneObject* CachedSceneObject();
  engine::Transform* CachedTransform();
  engine::RectTransform* CachedRectFrame();

 private:
  engine::Ref<engine::SceneObject> _object;
  engine::Ref<engine::Transform> _transform;
  engine::Ref<engine::RectTransform> _rect;
};

}  // namespace Core::UI
