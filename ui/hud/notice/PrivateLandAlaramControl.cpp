/*
 * Sends the friend action that takes the player home, and lets the entry be listed while
 * PrivateLandFace does not report the player's own land.
 */
#include "ui/hud/notice/PrivateLandAlaramControl.h"

#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/PrivateLandFace.h"

void PrivateLandAlaramControl::Excute() {
  ActorsFace& actors = ActorsFace::Get();
  // The request is built from the control actor's id, so without one nothing is sent.
  if (!actors.HasControlActor()) return;
  const std::int64_t id = actors.ControlActorId();
  MirelNetworkFieldServer::SendFriendActionReq(kMoveToPrivateLand, actors.Guid(id),
                                               actors.ControlActorDisplayName().value_or(std::string()), false);
}

bool PrivateLandAlaramControl::IsCanOpen() { return !PrivateLandFace::Get().IsMineLand(); }
