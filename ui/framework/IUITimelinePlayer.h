#pragma once

#include "engine/core/Event.h"

namespace engine {
class SceneObject;
}

// What the UI asks of a timeline player component: its stopped event. The
// cut-scene layer's player implements it.
class IUITimelinePlayer {
 public:
  virtual ~IUITimelinePlayer() = default;
  virtual engine::Event<>& stopped() = 0;

  static IUITimelinePlayer* FindIn(engine::SceneObject* root);
};
