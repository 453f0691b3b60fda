#pragma once

#include <functional>

#include "engine/core/Engine.h"

namespace engine {

// Registers a module's per-frame step once for the run: now, and again after
// every Engine::Reset (after `onReset`, which drops the module's state).
inline void AddModuleFrameHook(FrameStage stage, std::function<void()> step, std::function<void()> onReset = {}) {
  Engine::AddResetHandler([stage, step, onReset] {
    if (onReset) onReset();
    Engine::AddFrameHook(stage, step);
  });
  Engine::AddFrameHook(stage, std::move(step));
}

}  // namespace engine
