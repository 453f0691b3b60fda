#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/EventSquanceParam.h"
#include "ui/framework/MirelEventSequance.h"

// The queue of presentations that take over the screen for a moment (the
// death screen, a tower's next floor, quest titles, the rewards and notices
// after entering the game, a map title, a completed collection, a newly
// opened content). Only the head runs; a more urgent entry cuts a running
// less urgent one short, and an entry with the same keys replaces the old
// one. Callbacks run inside Play, Stop and ManualUpdate and may queue or
// stop entries themselves. Main thread only.
class MirelEventSequanceManager {
 public:
  using Callback = MirelEventSequance::Callback;

  MirelEventSequanceManager() = delete;

  static void Play(std::int32_t seqKey, std::int32_t subKey, float showSec, Callback onStartEvent,
                   Callback onFinishEvent, float showDelaySec);
  static void Play(std::int32_t seqKey, float showSec, Callback onStartEvent, Callback onFinishEvent,
                   float showDelaySec);
  // Finishes (finish callback) and removes the entry with these keys.
  static void Stop(std::int32_t seqKey, std::int32_t subKey);
  static void Stop(EventSquanceParam param);
  // Advances the head by the frame's time step.
  static void ManualUpdate(float deltaTime);
  // Empties the queue without calling any callback.
  static void Clear();
  // (a << 16) | (b & 0xFFFF).
  static std::int32_t GenerateHashKey(std::int32_t a, std::int32_t b);

  // The queue, head first (tests and debugging).
  static const std::vector<std::shared_ptr<MirelEventSequance>>& Entries();
};
