#pragma once

#include <memory>

#include "core/playfx/MirelActorEventPriorityOrder.h"
#include "util/MirelFastList.h"

class MirelActorEvent;

// Sorts the live events of a queue's list in place, on the list's own
// buffer, by MirelActorEventPriorityOrder.
class MirelActorEventSorter {
 public:
  static inline const MirelActorEventPriorityOrder sComparer{};

  static void SortNoGC(MirelFastList<std::shared_ptr<MirelActorEvent>>& list);
  static void SortNoGC_Compatible(MirelFastList<std::shared_ptr<MirelActorEvent>>& list);
};
