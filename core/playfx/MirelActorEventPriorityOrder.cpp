/*
 * Compares two events key by key and returns at the first key that differs, as -1, 0 or 1; the
 * pointer overload forwards to the reference one.
 */
#include "core/playfx/MirelActorEventPriorityOrder.h"

#include <cmath>

#include "core/playfx/MirelActorEvent.h"

namespace {

template <class T>
int Three(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int CompareFloat(float a, float b) {
  const bool an = std::isnan(a), bn = std::isnan(b);
  // Plain < is false both ways against NaN, which would make NaN tie with every number and break
  // the ordering std::sort needs.
  if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
  return Three(a, b);
}

}  // namespace

int MirelActorEventPriorityOrder::Compare(const MirelActorEvent& x, const MirelActorEvent& y) const {
  if (int c = Three(x.priority_time_stamp, y.priority_time_stamp)) return c;
  if (int c = CompareFloat(x.priority_startupTime, y.priority_startupTime)) return c;
  return Three(x.created_index, y.created_index);
}

int MirelActorEventPriorityOrder::Compare(const std::shared_ptr<MirelActorEvent>& x,
                                          const std::shared_ptr<MirelActorEvent>& y) const {
  return Compare(*x, *y);
}
