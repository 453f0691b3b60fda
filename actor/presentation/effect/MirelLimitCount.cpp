/*
 * Counts timed items per type: Add raises a type's count and lists the item, and ManualUpdate
 * lowers the count as it erases the item, so the two must change together.
 */
#include "actor/presentation/effect/MirelLimitCount.h"

#include "core/MirelClock.h"

void MirelLimitCount::Init() {
  // The tables are members: they exist with the instance.
}

void MirelLimitCount::Clear() {
  _limitCount.fill(0);
  _limitItems.clear();
}

bool MirelLimitCount::IsCanLimit(int limit_type) const {
  if (!IsType(limit_type)) return false;
  return _limitCount[static_cast<std::size_t>(limit_type)] < _maxLimitCount[static_cast<std::size_t>(limit_type)];
}

void MirelLimitCount::Add(int limit_type, float hideTime) {
  if (!IsType(limit_type)) return;
  if (hideTime == 0.0f) hideTime = DEFAULT_HIDE_TIME;
  _limitItems.push_back({limit_type, MirelClock::RealtimeSinceStartup(), hideTime});
  ++_limitCount[static_cast<std::size_t>(limit_type)];
}

void MirelLimitCount::ManualUpdate() {
  const float now = MirelClock::RealtimeSinceStartup();
  // Runs from the back so that an erase moves only items already looked at. The compare is strict:
  // an item added at 10 for 3 seconds still counts at 13.
  for (std::size_t i = _limitItems.size(); i-- > 0;) {
    const LimitItem& item = _limitItems[i];
    if (item.hideTime < now - item.startUpTime) {
      --_limitCount[static_cast<std::size_t>(item.limit_type)];
      _limitItems.erase(_limitItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

int MirelLimitCount::Count(int limit_type) const {
  return IsType(limit_type) ? _limitCount[static_cast<std::size_t>(limit_type)] : 0;
}
