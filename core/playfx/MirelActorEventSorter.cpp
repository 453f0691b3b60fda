#include "core/playfx/MirelActorEventSorter.h"

#include <algorithm>

#include "core/playfx/MirelActorEvent.h"

void MirelActorEventSorter::SortNoGC(MirelFastList<std::shared_ptr<MirelActorEvent>>& list) {
  if (list.Count() < 2) return;
  // The order is total (the creation number breaks every tie), so an
  // in-place sort gives one result.
  std::sort(list.begin(), list.end(), [](const std::shared_ptr<MirelActorEvent>& a, const std::shared_ptr<MirelActorEvent>& b) {
    return sComparer.Compare(*a, *b) < 0;
  });
}

void MirelActorEventSorter::SortNoGC_Compatible(MirelFastList<std::shared_ptr<MirelActorEvent>>& list) { SortNoGC(list); }
