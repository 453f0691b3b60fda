#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "actor/MirelActor.h"
#include "actor/event/MirelActorEventWork.h"
#include "core/playfx/MirelActorEvent.h"

// The server's share of moves in one frame of a busy field: `perSecond`
// commands a second, each a move of 3 units due 0.1 s after it arrives, on
// the actors in turn, queued as the session queues them.
class FieldCommandPusher {
 public:
  FieldCommandPusher(int perSecond, float frameSeconds) : perFrame_(static_cast<float>(perSecond) * frameSeconds) {}

  void Push(const std::vector<MirelActor*>& actors, float now) {
    due_ += perFrame_;
    for (; due_ >= 1.0f; due_ -= 1.0f) {
      MirelActor* a = actors[static_cast<std::size_t>(next_++ % static_cast<int>(actors.size()))];
      std::shared_ptr<MirelActorEvent> e = MirelActorEvent::Pop();
      e->actorEventType = MirelActorEventType::Move;
      const engine::Vector3 p = a->Position();
      e->currentLocation.clientCoord = p;
      e->targetLocation.clientCoord = engine::Vector3(p.x + ((next_ & 1) ? 3.0f : -3.0f), p.y, p.z);
      e->moveSpd = 3.0f;
      e->priority_time_stamp = ++stamp_;
      e->priority_startupTime = now;
      e->SetDuration(100, 0);
      a->ActorEventWork().AddActorEvent(std::move(e), true);
    }
  }

 private:
  float perFrame_;
  float due_ = 0.0f;
  std::int64_t stamp_ = 1000;
  int next_ = 0;
};
