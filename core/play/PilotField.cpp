/*
 * Answers two yes-or-no questions by polling the scene, the actors and the entry state afresh on
 * each call. Settled builds on InPlay, so it is never true while InPlay is false.
 */
#include "core/play/PilotField.h"

#include "core/play/MirelPlayScene.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelPacketRelayStart.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"

bool PilotField::InPlay() {
  const MirelPlayScene* scene = MirelPlayScene::Current();
  // The null test must come first, since the later tests are skipped once one fails.
  if (scene == nullptr || !scene->IsInit() || ClientCoreFace::Get().IsLoadingScreenShowing()) return false;
  ActorsFace& actors = ActorsFace::Get();
  return actors.HasControlActor() && actors.IsBaseModelLoaded(actors.ControlActorId());
}

bool PilotField::Settled() {
  if (!InPlay()) return false;
  if (MirelPacketRelayStart::getDefault()->isSendPlayStartReqFadeIn()) return false;
  MirelEnterPacketContext& entry = *MirelEnterPacketContext::getDefault();
  return !entry.IsRequesting();
}
