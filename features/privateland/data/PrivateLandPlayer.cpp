/*
 * Reads the local player from ActorsFace on each call, keeps nothing, and compares its guid with
 * an owner's.
 */
#include "features/privateland/data/PrivateLandPlayer.h"

#include "services/ActorsFace.h"

namespace Data::PrivateLand {

bool PrivateLandPlayer::HasControlActor() { return ActorsFace::Get().HasControlActor(); }

std::string PrivateLandPlayer::Guid() {
  ActorsFace& actors = ActorsFace::Get();
  return actors.HasControlActor() ? actors.Guid(actors.ControlActorId()) : std::string();
}

// An empty guid on either side is no match, so two missing guids never count as ownership.
bool PrivateLandPlayer::IsOwner(const std::string& ownerGuid) {
  if (ownerGuid.empty()) return false;
  const std::string mine = Guid();
  return !mine.empty() && mine == ownerGuid;
}

}  // namespace Data::PrivateLand
