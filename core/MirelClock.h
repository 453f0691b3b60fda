#pragma once

#include <optional>

#include "util/DateTime.h"

// The client's clock: the real time since start-up and the cached local time, both stepped by the main scene once a
// frame. Main thread only.
class MirelClock {
 public:
  static float RealtimeSinceStartup();
  static void SetRealtimeSinceStartup(float seconds);
  // The cached local time; the wall clock until the first refresh.
  static DateTime Now();
  static void SetNow(DateTime now);
  // The per-frame step of the main scene: the real time since start-up, and the wall clock every 0.5 s of unscaled
  // time (so that a time scale of 0 never freezes it).
  static void UpdateClock(double realtimeSinceStartup, float unscaledDeltaTime);
  // Back to the start-up values (tests).
  static void Reset();

 private:
  static inline float realtimeSinceStartup_ = 0.0f;
  static inline float nowRefreshElapsed_ = 0.0f;
  static inline std::optional<DateTime> now_{};
};
