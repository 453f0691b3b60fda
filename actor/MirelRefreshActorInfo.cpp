/*
 * Keeps listener pointers it does not own and hands them the actor's position on each
 * ManualUpdate.
 */
#include "actor/MirelRefreshActorInfo.h"

#include <algorithm>

#include "actor/MirelActor.h"

void MirelRefreshActorInfo::Add(IMirelActorRefreshTransform* listener) {
  if (listener) listeners_.push_back(listener);
}

void MirelRefreshActorInfo::Remove(IMirelActorRefreshTransform* listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it != listeners_.end()) listeners_.erase(it);
}

void MirelRefreshActorInfo::ManualUpdate(const MirelActor& actor) {
  if (listeners_.empty()) return;
  const engine::Vector3 position = actor.Position();
  // A listener may remove itself while it hears the position.
  const std::vector<IMirelActorRefreshTransform*> snapshot = listeners_;
  // A listener removed during this loop is still called from the copy, and one added during it
  // first hears the next update.
  for (IMirelActorRefreshTransform* listener : snapshot) listener->Refresh(position);
}
