#pragma once

#include <string>
#include <vector>

class MirelActorEvent;

// The skip slot of one event type. While a slot is armed, every other
// queued event of its type with a positive delay is passed over without
// being counted down; the arming event releases the slot when it runs or
// goes back to the pool. An event arms its type's slot only when it
// already carries the slot's token, which no producer gives it, so no slot
// is ever armed and no event is skipped. Main thread only.
class CheckSkipActorEvent {
 public:
  // Makes `makeCount` fresh slots and keeps the map from event type id to
  // slot index (the event-name table hands its layout over when it is made).
  static void SetKeyAndValues(int makeCount, std::vector<int> keyValueToArrayIndex);
  // The slot of an event type id; the Move slot for an id inside the map
  // that is no event type, none for an id outside it and none before a
  // layout was handed over.
  static CheckSkipActorEvent* Get(int key);
  static void ClearAll();

  void Clear();
  bool IsSkipEvent(const MirelActorEvent& actorEvent) const;
  void SetSkipEvent(MirelActorEvent& actorEvent);
  void DisableSkipEvent(const MirelActorEvent& actorEvent);

  bool disableNextEvent = false;
  std::string guid;
};
