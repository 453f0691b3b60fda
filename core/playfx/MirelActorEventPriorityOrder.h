#pragma once

#include <memory>

class MirelActorEvent;

// The order of an actor's queued events: the priority time stamp, then the
// client clock when the command was received (NaN before every number),
// then the creation number. Smaller sorts first.
struct MirelActorEventPriorityOrder {
  int Compare(const MirelActorEvent& x, const MirelActorEvent& y) const;
  int Compare(const std::shared_ptr<MirelActorEvent>& x, const std::shared_ptr<MirelActorEvent>& y) const;
};
