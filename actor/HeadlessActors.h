#pragma once

#include "core/play/PlayActorSpawnServices.h"

// The play scene's actors in a build that draws nothing: actors are the
// records the spawn keeps, and the local player's base model counts as
// loaded one frame after its spawn (there is no model to wait for), so the
// field entry goes on to its fade-in and play start.
class HeadlessActors : public PlayActorSpawnServices {
 public:
  bool SpawnControlActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target, float facing,
                         float moveSpd, std::function<void()> onBaseModelLoaded) override;
};
