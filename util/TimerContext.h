#pragma once

#include <memory>
#include <string>

#include "util/IntervalTickSource.h"
#include "util/TimerDelegate.h"

namespace Utils {

// One running countdown of Utils::Timer: its key, its tick subscription,
// its subscribers and the remaining time of the last tick.
class TimerContext {
 public:
  using OnTimeEvent = TimerDelegate<float>;

  std::string Key;
  std::unique_ptr<IntervalTickSource::Subscription> Timer;
  OnTimeEvent OnTime;
  float CurrentTime = 0.0f;

  // Tells the subscribers 0, forgets them, stops the ticks and sets
  // CurrentTime to 0; the context stays registered.
  void Dispose();
  void Release() { Dispose(); }
};

}  // namespace Utils
