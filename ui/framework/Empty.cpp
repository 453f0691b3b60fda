/*
 * Each getter looks its target up again whenever the stored reference tests empty, so a failed
 * lookup is retried on the next call.
 */
#include "ui/framework/Empty.h"

#include "ui/framework/Manager.h"

namespace Core::UI {

engine::SceneObject* Empty::CachedSceneObject() {
  if (!_object) _object = sceneObject();
  return _object.Get();
}

engine::Transform* Empty::CachedTransform() {
  if (!_transform) _transform = transform();
  return _transform.Get();
}

engine::RectTransform* Empty::CachedRectFrame() {
  // Tested before the cache, so a stored frame is withheld too.
  if (Manager::IsShuttingDown()) return nullptr;
  if (!_rect) _rect = dynamic_cast<engine::RectTransform*>(transform());
  return _rect.Get();
}

}  // namespace Core::UI
