#pragma once

#include <cstdint>

#include "core/create/LobbyActorServices.h"

// The preview-actor stand-in for a run without the actor subsystem (the
// headless app): like its base it keeps every actor, and a spawned actor's
// model finishes loading on the next main-thread drain, as a real model
// loads in the background, so that the lobby's game start goes on.
class AutoLoadingLobbyActorServices : public LobbyActorServices {
 public:
  std::int64_t SpawnDummyActor(const DummyActor& preview) override;
};
