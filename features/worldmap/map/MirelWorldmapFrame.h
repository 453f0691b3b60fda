#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

// The world map's per-frame calls: runs the late step after the frame's
// updates and the fixed step at each physics step, while the map's object
// is active (the map is open).
class MirelWorldmapFrame : public engine::Behaviour {
 public:
  std::function<void()> onLateUpdate;
  std::function<void()> onFixedUpdate;

 protected:
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
  void FixedUpdate() override {
    if (onFixedUpdate) onFixedUpdate();
  }
};
