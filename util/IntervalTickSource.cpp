/*
 * Keeps all subscriptions in one shared table and serves them from a single frame hook.
 * EverySecond installs the hook if needed and stores a ticker under a fresh id. The handle holds
 * only that id, so disposing it twice or after a reset finds nothing to erase.
 */
#include "util/IntervalTickSource.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace {

struct Ticker {
  std::function<void(long)> onTick;
  int subscribedFrame = 0;
  long next = 0;
  double firstTickTime = 0.0;
};

struct State {
  std::map<int, Ticker> tickers;
  int nextId = 1;
  int hook = 0;
  bool resetHandler = false;
};

State& S() {
  static State state;
  return state;
}

void RunTicks() {
  State& s = S();
  // Copy the ids: a tick may subscribe or dispose.
  std::vector<int> ids;
  for (auto& [id, t] : s.tickers) ids.push_back(id);
  const int frame = engine::Time::frameCount();
  const double now = engine::Time::time();
  for (int id : ids) {
    auto it = s.tickers.find(id);
    // An earlier tick of this pass may have disposed this one.
    if (it == s.tickers.end() || frame <= it->second.subscribedFrame) continue;
    Ticker& t = it->second;
    // Due times count from the first tick, so lateness does not add up: with the first at 10.0,
    // tick 3 is due at 13.0 even if tick 2 came at 12.4.
    if (t.next == 0) t.firstTickTime = now;
    // Ticks due by now (scaled time since the first tick); one per frame at
    // most, so a long frame does not burst.
    if (t.next == 0 || now - t.firstTickTime >= static_cast<double>(t.next) - 1e-9) {
      // Advance and copy before the call: the callback may dispose its own subscription, which
      // destroys the ticker that t refers to.
      long index = t.next++;
      auto fn = t.onTick;
      engine::Guard::Run("interval tick", nullptr, [&] { fn(index); });
    }
  }
}

void EnsureHook() {
  State& s = S();
  if (!s.resetHandler) {
    s.resetHandler = true;
    engine::Engine::AddResetHandler([] {
      // nextId is left alone, so a handle from before the reset cannot match a later subscription.
      // The zeroed hook makes the next EverySecond install it again.
      S().tickers.clear();
      S().hook = 0;
    });
  }
  if (s.hook == 0) s.hook = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, RunTicks);
}

}  // namespace

std::unique_ptr<IntervalTickSource::Subscription> IntervalTickSource::EverySecond(std::function<void(long)> onTick) {
  EnsureHook();
  State& s = S();
  int id = s.nextId++;
  s.tickers[id] = Ticker{std::move(onTick), engine::Time::frameCount(), 0, 0.0};
  return std::unique_ptr<Subscription>(new Subscription(id));
}

int IntervalTickSource::ActiveCount() { return static_cast<int>(S().tickers.size()); }

void IntervalTickSource::Subscription::Dispose() { S().tickers.erase(id_); }

bool IntervalTickSource::Subscription::IsActive() const { return S().tickers.count(id_) > 0; }
