/*
 * Keeps the frame's time values in shared statics, which UpdateClock refreshes and Reset clears.
 */
#include "core/MirelClock.h"

float MirelClock::RealtimeSinceStartup() { return realtimeSinceStartup_; }
void MirelClock::SetRealtimeSinceStartup(float seconds) { realtimeSinceStartup_ = seconds; }
DateTime MirelClock::Now() { return now_ ? *now_ : DateTime::Now(); }
void MirelClock::SetNow(DateTime now) { now_ = now; }

void MirelClock::UpdateClock(double realtimeSinceStartup, float unscaledDeltaTime) {
  SetRealtimeSinceStartup(static_cast<float>(realtimeSinceStartup));
  nowRefreshElapsed_ += unscaledDeltaTime;
  // The rest above 0.5 is dropped: steps of 0.3 refresh at 0.6 and count again from 0.
  if (nowRefreshElapsed_ >= 0.5f) {
    nowRefreshElapsed_ = 0.0f;
    SetNow(DateTime::Now());
  }
}

void MirelClock::Reset() {
  realtimeSinceStartup_ = 0.0f;
  nowRefreshElapsed_ = 0.0f;
  now_.reset();
}
