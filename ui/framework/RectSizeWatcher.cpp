/*
 * Forwards the engine's size notification to one callback, which may be empty; callers on one
 * object share one watcher.
 */
#include "ui/framework/RectSizeWatcher.h"

#include "engine/core/SceneObject.h"

RectSizeWatcher* RectSizeWatcher::On(engine::SceneObject& obj) {
  if (RectSizeWatcher* watcher = obj.GetComponent<RectSizeWatcher>()) return watcher;
  return obj.AddComponent<RectSizeWatcher>();
}

void RectSizeWatcher::OnRectTransformDimensionsChange() {
  if (onSizeChanged) onSizeChanged();
}
