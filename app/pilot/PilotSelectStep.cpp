/*
 * Polled through Advance: asked_ splits the calls into two phases, first waiting for play and
 * sending a single request, then waiting for the lobby.
 */
#include "app/pilot/PilotSelectStep.h"

#include "core/play/MirelPlayScene.h"
#include "core/play/PilotField.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "net/session/MirelNetworkFieldServer.h"

PilotSelectStep::PilotSelectStep() : PilotStep("select") {}

PilotStep::Progress PilotSelectStep::Advance() {
  if (!asked_) {
    if (!PilotField::InPlay()) return Progress::Going;
    engine::Log::Info("AutoPilot", "back to the character select");
    MirelNetworkFieldServer::SendReturnToSelectPC();
    asked_ = true;
    return Progress::Going;
  }
  // Both tests count: a preview already showing does not finish the step while the play scene is
  // loaded.
  if (!preview_.Shows() || engine::SceneManager::IsLoaded(MirelPlayScene::kSceneName)) return Progress::Going;
  engine::Log::Info("AutoPilot", "back at the character select: the road ends here");
  return Progress::Done;
}
