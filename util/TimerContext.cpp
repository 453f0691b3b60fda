/*
 * Ends a countdown. Subscribers are copied and cleared before they are called, so one added during
 * the calls stays subscribed.
 */
#include "util/TimerContext.h"

#include "engine/core/Guard.h"

namespace Utils {

void TimerContext::Dispose() {
  auto subscribers = OnTime.Snapshot();
  OnTime.Clear();
  for (const auto& s : subscribers) engine::Guard::Run("timer subscriber", nullptr, [&] { (*s)(0.0f); });
  if (Timer) Timer->Dispose();
  Timer.reset();
  CurrentTime = 0.0f;
}

}  // namespace Utils
