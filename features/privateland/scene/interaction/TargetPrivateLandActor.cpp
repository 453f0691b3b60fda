/*
 * Keeps a one-to-one pairing of actors and placed objects within each capsule. OnUpdate replaces
 * conflicting entries, while the lookups read the loaded capsule's list.
 */
#include "features/privateland/scene/interaction/TargetPrivateLandActor.h"

#include <algorithm>

#include "net/session/MirelEnterPacketContext.h"

namespace Data::PC {

void TargetPrivateLandActor::OnUpdate(SourcePrivateLandActor& source) {
  for (const DataPrivateLandActor& actor : source.List()) {
    std::vector<DataPrivateLandActor>& list = actors_[actor.CapsuleId];
    // Either id matching is a conflict: with 7-A and 8-B held, a new 7-B removes both.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const DataPrivateLandActor& held) {
                                return held.ObjectId == actor.ObjectId || held.ActorId == actor.ActorId;
                              }),
               list.end());
    list.push_back(actor);
    // Grows with every stored entry across capsules, so a repeated report also gets a new number.
    list.back().Serial = ++serial_;
  }
}

const std::vector<DataPrivateLandActor>& TargetPrivateLandActor::GetPrivateLandActor() const {
  static const std::vector<DataPrivateLandActor> kNone;
  auto found = actors_.find(MirelEnterPacketContext::getDefault()->loadedCapsuleGUID());
  return found != actors_.end() ? found->second : kNone;
}

const DataPrivateLandActor* TargetPrivateLandActor::GetByObjectId(std::int32_t objectId) const {
  const auto& list = GetPrivateLandActor();
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.ObjectId == objectId; });
  // Points into the list, so it must not be kept across an OnUpdate.
  return found != list.end() ? &*found : nullptr;
}

}  // namespace Data::PC
