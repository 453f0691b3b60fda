#pragma once

#include "engine/core/Engine.h"

namespace engine {

// The one instance of a module's state T, put back to T{} by every
// Engine::Reset. For engine modules that keep settings between frames.
template <class T>
T& ResettingState() {
  static T state;
  static const bool registered = (Engine::AddResetHandler([] { ResettingState<T>() = T{}; }), true);
  (void)registered;
  return state;
}

}  // namespace engine
