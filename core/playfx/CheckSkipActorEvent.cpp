#include "core/playfx/CheckSkipActorEvent.h"

#include <array>
#include <utility>

#include "core/playfx/MirelActorEvent.h"
#include "util/MirelUtil.h"

namespace {

// Every event type id, in declaration order.
constexpr std::array<int, 35> kEventTypeIds = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,   11,   13,   15,   16,  17, 18,
                                               19, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 1000, 1001, 1002, 1003};

std::vector<int> _keyValueToArrayIndex;
std::vector<CheckSkipActorEvent> _checkSkipActorEvents;

void EnsureSlots() {
  if (!_keyValueToArrayIndex.empty()) return;
  std::vector<int> map(static_cast<std::size_t>(kEventTypeIds.back() + 1), 0);
  for (std::size_t i = 0; i < kEventTypeIds.size(); ++i) map[static_cast<std::size_t>(kEventTypeIds[i])] = static_cast<int>(i);
  CheckSkipActorEvent::SetKeyAndValues(static_cast<int>(kEventTypeIds.size()), std::move(map));
}

}  // namespace

void CheckSkipActorEvent::SetKeyAndValues(int makeCount, std::vector<int> keyValueToArrayIndex) {
  _checkSkipActorEvents.assign(static_cast<std::size_t>(makeCount > 0 ? makeCount : 0), CheckSkipActorEvent{});
  _keyValueToArrayIndex = std::move(keyValueToArrayIndex);
}

CheckSkipActorEvent* CheckSkipActorEvent::Get(int key) {
  EnsureSlots();
  if (key < 0 || static_cast<std::size_t>(key) >= _keyValueToArrayIndex.size()) return nullptr;
  const int index = _keyValueToArrayIndex[static_cast<std::size_t>(key)];
  if (index < 0 || static_cast<std::size_t>(index) >= _checkSkipActorEvents.size()) return nullptr;
  return &_checkSkipActorEvents[static_cast<std::size_t>(index)];
}

void CheckSkipActorEvent::ClearAll() {
  for (CheckSkipActorEvent& slot : _checkSkipActorEvents) slot.Clear();
}

void CheckSkipActorEvent::Clear() {
  disableNextEvent = false;
  guid.clear();
}

bool CheckSkipActorEvent::IsSkipEvent(const MirelActorEvent& actorEvent) const {
  return !guid.empty() && disableNextEvent && actorEvent.originDuration > 0.0f && actorEvent.guid != guid;
}

void CheckSkipActorEvent::SetSkipEvent(MirelActorEvent& actorEvent) {
  if (disableNextEvent || !guid.empty()) return;
  if (actorEvent.priority_time_stamp == 0 || actorEvent.originDuration <= 0.0f) return;
  // The slot's token is empty here: only an event that already carries
  // none passes this test, and it is never armed.
  if (actorEvent.guid == guid) return;
  disableNextEvent = true;
  guid = MirelUtil::GetGuidHashString();
  actorEvent.guid = guid;
}

void CheckSkipActorEvent::DisableSkipEvent(const MirelActorEvent& actorEvent) {
  if (!disableNextEvent || guid.empty() || guid != actorEvent.guid) return;
  disableNextEvent = false;
  guid.clear();
}
