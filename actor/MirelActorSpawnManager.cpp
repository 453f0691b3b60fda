/*
 * Fills spawn records for server actors, the local player and previews, then lets the record spawn
 * itself and returns its actor or null. Server spawns share one helper for identity and movement
 * and differ in load mode, capsule and callbacks. Preview ids come from a separate counter that
 * runs downward and starts over on an engine reset.
 */
#include "actor/MirelActorSpawnManager.h"

#include <memory>

#include "actor/MirelActorSpawnContext.h"
#include "engine/core/Engine.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/ClientCoreFace.h"
#include "net/session/MirelEnterPacketContext.h"

namespace {

std::int64_t& PreviewCounter() {
  static std::int64_t next = MirelActorSpawnManager::kFirstPreviewId;
  // A static initializer runs once, so the handler is registered on the first call only, however
  // many ids are drawn.
  static const int reset = engine::Engine::AddResetHandler([] { next = MirelActorSpawnManager::kFirstPreviewId; });
  (void)reset;
  return next;
}

// The record of a server actor's spawn: who, where to and how fast.
MirelActorSpawn ServerRecord(const KVNF::PC& pc, const engine::Vector3& startPos, const engine::Vector3& targetPos,
                             float degree, float move_speed) {
  MirelActorSpawn spawn;
  spawn.id = pc.id();
  // Copied onto the heap because the caller lends only a reference, while the spawn travels on
  // through model loads that can outlast it.
  spawn.pc = std::make_shared<KVNF::PC>(pc);
  spawn.startPos = startPos;
  spawn.targetPos = targetPos;
  spawn.degree = degree;
  spawn.moveSpeed = move_speed;
  return spawn;
}

}  // namespace

MirelActor* MirelActorSpawnManager::SpawnActor(const KVNF::PC& pc, const engine::Vector3& startPos,
                                               const engine::Vector3& targetPos, float degree, float move_speed,
                                               const std::string& capsule_id, const std::string& ciid,
                                               std::int64_t timeStamp, int movetype, int serverEnterMoveType) {
  MirelActorSpawn spawn = ServerRecord(pc, startPos, targetPos, degree, move_speed);
  spawn.cuid = capsule_id;
  spawn.ciid = ciid;
  spawn.timeStamp = timeStamp;
  spawn.moveType = movetype;
  spawn.serverEnterMoveType = serverEnterMoveType;
  spawn._isAsyncLoad = true;
  spawn.spawnType = ActorSpawnType::DEFAULT_ACTOR;
  return spawn.Spawn();
}

MirelActor* MirelActorSpawnManager::SpawnControlActor(const KVNF::PC& pc, const engine::Vector3& startPos,
                                                      const engine::Vector3& targetPos, float degree,
                                                      float move_speed,
                                                      std::function<void(const MirelActorSpawn&)> onFinishParts) {
  MirelActorSpawn spawn = ServerRecord(pc, startPos, targetPos, degree, move_speed);
  // The comparison uses the squared length, so a target within 0.00001 of the origin counts as
  // none and gives -1; a target of (1, 0, 0) gives 0.
  spawn.moveType = targetPos.SqrMagnitude() < 1e-10f ? -1 : 0;
  spawn.cuid = MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID();
  spawn.onFinishPartsModelLoad = std::move(onFinishParts);
  // Loads synchronously whatever the spawn context says, since isAsyncLoad needs this flag to be
  // true.
  spawn._isAsyncLoad = false;
  spawn.spawnType = ActorSpawnType::CONTROL_ACTOR;
  return spawn.Spawn();
}

MirelActor* MirelActorSpawnManager::SpawnDummyActor(MirelActorSpawn spawn) {
  // The id, name, load mode and type set by the caller are overwritten; the rest of the record is
  // kept.
  spawn.id = NextPreviewId();
  // The sign is turned for the name: an id of -12 gives DummyActor_12.
  spawn.assignedName = "DummyActor_" + std::to_string(-spawn.id);
  spawn._isAsyncLoad = true;
  spawn.spawnType = ActorSpawnType::DUMMY_ACTOR;
  return spawn.Spawn();
}

// Decrements before returning, so the first id handed out is one below kFirstPreviewId.
std::int64_t MirelActorSpawnManager::NextPreviewId() { return --PreviewCounter(); }

void MirelActorSpawnManager::OnFinishProcessRelayStartRes() {
  if (MirelActorSpawnContext::getDefault().IsForceSyncLoadMode) ClientCoreFace::Get().FadeInPlayScene();
}
