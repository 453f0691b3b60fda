#pragma once

#include <cstdint>

#include "util/DateTime.h"

// The part of the client's global state that the shared utilities read. The
// client core's MirelHelper owns this state and writes it here (its
// RealtimeSinceStartup each frame, Now every half second, the restart and
// close flags when the app restarts or closes); until it does, the values
// below are the start-up ones. Main thread only.
class MirelHelperState {
 public:
  // Real (unscaled) seconds since start-up as sampled for this frame.
  static float RealtimeSinceStartup() { return realtimeSinceStartup_; }
  static void SetRealtimeSinceStartup(float seconds) { realtimeSinceStartup_ = seconds; }

  // The client's cached local time.
  static DateTime Now() { return hasNow_ ? now_ : DateTime::Now(); }
  static void SetNow(DateTime now) {
    now_ = now;
    hasNow_ = true;
  }

  // A request context number: the client clock in whole milliseconds
  // (RealtimeSinceStartup, truncated), one more than the last number given
  // when the clock has not moved past it, so that no two requests share one.
  static std::int64_t GetGenerateContext() {
    std::int64_t context = static_cast<std::int64_t>(static_cast<double>(realtimeSinceStartup_) * 1000.0);
    if (context <= lastContext_) context = lastContext_ + 1;
    lastContext_ = context;
    return context;
  }

  // Set while the client restarts itself / closes; never cleared in a run.
  static bool isRestartApp() { return isRestartApp_; }
  static void SetIsRestartApp(bool value) { isRestartApp_ = value; }
  static bool isClosingApp() { return isClosingApp_; }
  static void SetIsClosingApp(bool value) { isClosingApp_ = value; }

  // Back to the start-up values (tests).
  static void Reset() {
    realtimeSinceStartup_ = 0.0f;
    lastContext_ = -1;
    hasNow_ = false;
    isRestartApp_ = false;
    isClosingApp_ = false;
  }

 private:
  static inline float realtimeSinceStartup_ = 0.0f;
  static inline std::int64_t lastContext_ = -1;
  static inline DateTime now_{};
  static inline bool hasNow_ = false;
  static inline bool isRestartApp_ = false;
  static inline bool isClosingApp_ = false;
};
