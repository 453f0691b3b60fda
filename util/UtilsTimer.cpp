/*
 * Keeps one context per key in a function-local static map and drives each from its own one-second
 * tick. A tick looks its context up by key, stores the remaining time and passes it to the
 * subscribers. The tick that leaves nothing removes the entry and disposes the context.
 */
#include "util/UtilsTimer.h"

#include "engine/core/Guard.h"

namespace Utils {

std::map<std::string, std::unique_ptr<TimerContext>, std::less<>>& Timer::_timers() {
  static std::map<std::string, std::unique_ptr<TimerContext>, std::less<>> timers;
  return timers;
}

TimerContext* Timer::Find(std::string_view key) {
  auto it = _timers().find(key);
  return it == _timers().end() ? nullptr : it->second.get();
}

void Timer::RegisterDuration(std::string_view key, float duration) {
  // Written as !(duration > 0) so that NaN is refused too.
  if (key.empty() || !(duration > 0.0f)) return;
  auto& slot = _timers()[std::string(key)];
  if (!slot) {
    slot = std::make_unique<TimerContext>();
    slot->Key = std::string(key);
  }
  TimerContext* context = slot.get();
  // A second registration starts over: the old ticks stop first, so only
  // one subscription ever reports into the context.
  if (context->Timer) context->Timer->Dispose();
  std::string k = context->Key;
  context->Timer = IntervalTickSource::EverySecond([k, duration](long tick) {
    TimerContext* c = Find(k);
    if (!c) return;
    float remaining = duration - static_cast<float>(tick);
    if (remaining > 0.0f) {
      c->CurrentTime = remaining;
      for (const auto& s : c->OnTime.Snapshot())
        engine::Guard::Run("timer subscriber", nullptr, [&] { (*s)(remaining); });
      return;
    }
    // The entry leaves the map before Dispose, so a subscriber called by the ending finds the key
    // free. With a duration of 2.5, tick 3 gives -0.5 and ends here.
    auto it = _timers().find(k);
    std::unique_ptr<TimerContext> ending = std::move(it->second);
    _timers().erase(it);
    ending->Dispose();
  });
}

bool Timer::Subscribe(std::string_view key, TimerContext::OnTimeEvent::Handle on_time) {
  TimerContext* c = Find(key);
  if (!c) return false;
  c->OnTime.Combine(on_time);
  if (on_time) (*on_time)(c->CurrentTime);
  return true;
}

void Timer::Unsubscribe(std::string_view key, const TimerContext::OnTimeEvent::Handle& on_time) {
  if (TimerContext* c = Find(key)) c->OnTime.Remove(on_time);
}

void Timer::ClearAll() {
  // Contexts are disposed from a local map, so a registration made meanwhile lands in the live
  // one.
  auto timers = std::move(_timers());
  _timers().clear();
  for (auto& [k, c] : timers) c->Dispose();
}

}  // namespace Utils
