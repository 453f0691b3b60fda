#pragma once

#include <functional>

#include "engine/ui/UIBehaviour.h"

// Tells its owner when the rect frame of its object changes size: views are
// plain behaviours and hear no UI notifications of their own.
class RectSizeWatcher : public engine::UIBehaviour {
 public:
  // The watcher on `obj`, added when it has none.
  static RectSizeWatcher* On(engine::SceneObject& obj);

  std::function<void()> onSizeChanged;

 protected:
  void OnRectTransformDimensionsChange() override;
};
