#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "util/TimerContext.h"

namespace Utils {

// Named countdowns that tell their subscribers the remaining time once per
// second of scaled game time: a countdown of 3 reports 3, 2 and 1 at about
// 0, 1 and 2 seconds and ends with 0 at about 3 seconds. Main thread only.
class Timer {
 public:
  // Starts a countdown under key; nothing for an empty key or a duration of
  // 0 or less. A key whose countdown still runs starts over with the new
  // duration (its subscribers stay).
  static void RegisterDuration(std::string_view key, float duration);
  // False when no countdown runs under key; otherwise adds on_time and calls
  // it at once with the remaining time of the last tick.
  static bool Subscribe(std::string_view key, TimerContext::OnTimeEvent::Handle on_time);
  static void Unsubscribe(std::string_view key, const TimerContext::OnTimeEvent::Handle& on_time);

  // The context under key (null when none).
  static TimerContext* Find(std::string_view key);
  static void ClearAll();

 private:
  static std::map<std::string, std::unique_ptr<TimerContext>, std::less<>>& _timers();
};

}  // namespace Utils
