#pragma once

#include "net/session/ActorServices.h"

// The session's view of the actors, answered by the play scene's actors
// (PlayActorSpawnServices): whether the local player's control actor
// exists and its id; at the end of a relay-start answer in forced
// synchronous loading the play scene fades in, as the spawn manager does.
// Everything else keeps the "no actors" answers of the base.
class HeadlessSessionActors : public ActorServices {
 public:
  bool HasControlActor() override;
  std::int64_t ControlActorInstanceId() override;
  bool HasActor(std::int64_t actorId) override;
  void OnFinishProcessRelayStartRes() override;
};
