/*
 * Spawns the local player without a model and reports its base model loaded through a posted call.
 */
#include "actor/HeadlessActors.h"

#include <memory>

#include "engine/core/MainThread.h"

bool HeadlessActors::SpawnControlActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target,
                                       float facing, float moveSpd, std::function<void()> onBaseModelLoaded) {
  if (!PlayActorSpawnServices::SpawnControlActor(pc, start, target, facing, moveSpd, nullptr)) return false;
  // Posted, not called here, so the caller returns before its callback runs. A failed spawn posts
  // nothing.
  if (onBaseModelLoaded) engine::MainThread::Post(std::move(onBaseModelLoaded));
  return true;
}
