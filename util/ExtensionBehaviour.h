#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Core {

// Delayed runs hosted by a behaviour: the routine's first step runs inside
// the call, later ones once per frame, and it ends with its host. Nothing
// runs on a missing behaviour or one not enabled and active in the
// hierarchy.
class ExtensionBehaviour {
 public:
  // After `time` seconds of scaled game time (the first frame's delta is
  // counted in the calling frame); 0 or less runs inside the call.
  template <class T>
  static T* RunAfterTime(T* self, std::function<void()> action, float time) {
    if (!CanRun(self)) return self;
    self->StartRoutine([action = std::move(action), time]() mutable -> engine::Routine {
      float remaining = time;
      while (remaining > 0.0f) {
        remaining -= engine::Time::deltaTime();
        co_await engine::NextFrame();
      }
      if (action) action();
    });
    return self;
  }
  // After `frame` frames (1: the next frame; 0 or less: inside the call).
  template <class T>
  static T* RunWithFrame(T* self, std::function<void()> action, int frame) {
    if (!CanRun(self)) return self;
    self->StartRoutine([action = std::move(action), frame]() mutable -> engine::Routine {
      int remaining = frame;
      while (remaining > 0) {
        --remaining;
        co_await engine::NextFrame();
      }
      if (action) action();
    });
    return self;
  }
  template <class T>
  static T* RunNextFrame(T* self, std::function<void()> action) {
    return RunWithFrame(self, std::move(action), 1);
  }

 private:
  static bool CanRun(const engine::Behaviour* b) {
    return b && b->enabled() && b->sceneObject() && b->sceneObject()->activeInHierarchy();
  }
};

}  // namespace Core
