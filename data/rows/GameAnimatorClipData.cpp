/*
 * Searches a clip's events from the front for a name; the form without an output runs the same
 * search and drops the event found.
 */
#include "data/rows/GameAnimatorClipData.h"

bool GameAnimatorClipData::GetContainEvent(std::string_view eventName, EventPtr& clipEvent) const {
  clipEvent = nullptr;
  if (!clipEventDatas) return false;
  for (const EventPtr& e : *clipEventDatas) {
    if (e && !e->eventName.IsNull() && e->eventName == eventName) {
      clipEvent = e;
      return true;
    }
  }
  return false;
}

bool GameAnimatorClipData::GetContainEvent(std::string_view eventName) const {
  EventPtr unused;
  return GetContainEvent(eventName, unused);
}
