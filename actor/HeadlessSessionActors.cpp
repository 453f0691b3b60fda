/*
 * Answers the session's questions about actors by asking the installed spawn service each time, so
 * nothing is cached here.
 */
#include "actor/HeadlessSessionActors.h"

#include "core/play/MirelPlayScene.h"
#include "core/play/PlayActorSpawnServices.h"

bool HeadlessSessionActors::HasControlActor() { return PlayActorSpawnServices::Get().HasControlActor(); }

std::int64_t HeadlessSessionActors::ControlActorInstanceId() {
  PlayActorSpawnServices& actors = PlayActorSpawnServices::Get();
  // An id of 0 stands for no control actor.
  return actors.HasControlActor() ? actors.ControlActorId() : 0;
}

bool HeadlessSessionActors::HasActor(std::int64_t actorId) { return PlayActorSpawnServices::Get().HasActor(actorId); }

void HeadlessSessionActors::OnFinishProcessRelayStartRes() {
  if (!PlayActorSpawnServices::Get().IsForceSyncLoad()) return;
  // The fade-in is skipped when no play scene is current.
  if (MirelPlayScene* scene = MirelPlayScene::Current()) scene->FadeInPlayScene();
}
