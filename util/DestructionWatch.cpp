/*
 * Keeps a table of watched engine objects and looks through it once a frame for those that are
 * gone. Watch adds an entry and installs the frame check when needed; the handle it returns knows
 * only the entry's id. Entries leave the table when they fire, when their handle is disposed, or
 * on an engine reset.
 */
#include "util/DestructionWatch.h"

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace {

struct WatchEntry {
  engine::Ref<engine::Object> target;
  std::function<void()> onSignal;
  std::function<void()> onCompleted;
};

struct State {
  std::map<int, WatchEntry> watches;
  int nextId = 1;
  int hook = 0;
  bool resetHandler = false;
};

State& S() {
  static State state;
  return state;
}

void Fire(WatchEntry entry) {
  if (entry.onSignal) engine::Guard::Run("destruction watch", nullptr, entry.onSignal);
  if (entry.onCompleted) engine::Guard::Run("destruction watch", nullptr, entry.onCompleted);
}

// Ids are collected first because a callback may add or dispose watches, which must not happen
// while the map is being walked.
void Check() {
  std::vector<int> gone;
  for (auto& [id, w] : S().watches)
    if (!w.target) gone.push_back(id);
  for (int id : gone) {
    auto it = S().watches.find(id);
    if (it == S().watches.end()) continue;  // disposed by an earlier signal
    WatchEntry entry = std::move(it->second);
    // Erased before the callbacks run, so the watch fires once and its handle already reads
    // inactive inside them.
    S().watches.erase(it);
    Fire(std::move(entry));
  }
}

void EnsureHook() {
  State& s = S();
  if (!s.resetHandler) {
    s.resetHandler = true;
    engine::Engine::AddResetHandler([] {
      S().watches.clear();
      // Zero makes the next Watch install the frame hook again. `nextId` is not reset, so a handle
      // from before the reset can't end a newer watch.
      S().hook = 0;
    });
  }
  if (s.hook == 0) s.hook = engine::Engine::AddFrameHook(engine::FrameStage::EarlyUpdate, Check);
}

}  // namespace

std::unique_ptr<DestructionWatch::Handle> DestructionWatch::Watch(engine::Object* obj, std::function<void()> onSignal,
                                                                  std::function<void()> onCompleted) {
  EnsureHook();
  State& s = S();
  int id = s.nextId++;
  std::unique_ptr<Handle> handle(new Handle(id));
  engine::Ref<engine::Object> target(obj);
  if (!target) {
    // The callbacks run before Watch returns, and the id never enters the table, so the handle is
    // inactive from the start.
    Fire(WatchEntry{target, std::move(onSignal), std::move(onCompleted)});
    return handle;
  }
  s.watches[id] = WatchEntry{target, std::move(onSignal), std::move(onCompleted)};
  return handle;
}

int DestructionWatch::ActiveCount() { return static_cast<int>(S().watches.size()); }

void DestructionWatch::Handle::Dispose() { S().watches.erase(id_); }

bool DestructionWatch::Handle::IsActive() const { return S().watches.count(id_) > 0; }
