/*
 * Keeps one skip slot per index and finds it from an event type id in two steps, id to index and
 * index to slot. Both tables are shared by the whole process and replaced together by
 * SetKeyAndValues; until then each lookup gives null. A slot counts as armed when its flag is set
 * and its token is not empty, and clearing resets both.
 */
#include "core/playfx/CheckSkipActorEvent.h"

#include <utility>

#include "core/playfx/MirelActorEvent.h"
#include "util/MirelUtil.h"

namespace {

std::vector<int> _keyValueToArrayIndex;
std::vector<CheckSkipActorEvent> _checkSkipActorEvents;

}  // namespace

// A negative count is treated as 0. Replacing the slots invalidates pointers obtained earlier from
// Get, so callers should not keep them across this call.
void CheckSkipActorEvent::SetKeyAndValues(int makeCount, std::vector<int> keyValueToArrayIndex) {
  _checkSkipActorEvents.assign(static_cast<std::size_t>(makeCount > 0 ? makeCount : 0), CheckSkipActorEvent{});
  _keyValueToArrayIndex = std::move(keyValueToArrayIndex);
}

CheckSkipActorEvent* CheckSkipActorEvent::Get(int key) {
  // Both the id and the index it maps to are range-checked. With the map {0, 2, 1} and three
  // slots, id 1 gives slot 2; with only two slots it gives null, as does id 3.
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
  // Tests the delay as received, not the remaining duration, so the answer does not change as the
  // event is counted down.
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
  // Only an event carrying the slot's own token releases it; other events of the type leave it as
  // it is.
  if (!disableNextEvent || guid.empty() || guid != actorEvent.guid) return;
  disableNextEvent = false;
  guid.clear();
}
