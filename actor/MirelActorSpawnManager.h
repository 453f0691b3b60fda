#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "actor/MirelActorSpawn.h"

namespace KVNF {
class PC;
}

// The entry points of spawning: server actors, the local player's actor
// and the preview actors of screens.
class MirelActorSpawnManager {
 public:
  // Preview ids come from a counter in a range server ids never reach.
  static constexpr std::int64_t kFirstPreviewId = -1000000;

  static MirelActor* SpawnActor(const KVNF::PC& pc, const engine::Vector3& startPos, const engine::Vector3& targetPos,
                                float degree, float move_speed, const std::string& capsule_id,
                                const std::string& ciid, std::int64_t timeStamp, int movetype,
                                int serverEnterMoveType);
  static MirelActor* SpawnControlActor(const KVNF::PC& pc, const engine::Vector3& startPos,
                                       const engine::Vector3& targetPos, float degree, float move_speed,
                                       std::function<void(const MirelActorSpawn&)> onFinishPartsModelLoad);
  static MirelActor* SpawnDummyActor(MirelActorSpawn spawn);
  // A new preview id.
  static std::int64_t NextPreviewId();
  // The end of a relay-start answer: fades the play scene in while models
  // load synchronously behind the loading screen.
  static void OnFinishProcessRelayStartRes();
};
