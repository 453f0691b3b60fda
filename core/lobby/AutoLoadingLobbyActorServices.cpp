#include "core/lobby/AutoLoadingLobbyActorServices.h"

#include "engine/core/MainThread.h"

std::int64_t AutoLoadingLobbyActorServices::SpawnDummyActor(const DummyActor& preview) {
  const std::int64_t id = LobbyActorServices::SpawnDummyActor(preview);
  // The service outlives the frames it serves (it is installed for the run).
  engine::MainThread::Post([this, id] { FinishLoading(id); });
  return id;
}
