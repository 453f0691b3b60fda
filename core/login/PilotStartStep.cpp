/*
 * Polls the login scene until its start is ready, keeps a reference to it and presses start in
 * Leave; without that reference Leave does nothing.
 */
#include "core/login/PilotStartStep.h"

#include "core/login/MirelLoginScene.h"
#include "engine/core/Log.h"

PilotStartStep::PilotStartStep() : PilotStep("start") {}

PilotStep::Progress PilotStartStep::Advance() {
  MirelLoginScene* login = MirelLoginScene::Current();
  if (login == nullptr || !login->isActiveAndEnabled() || !login->IsStartReady()) return Progress::Going;
  login_ = engine::Ref<MirelLoginScene>(login);
  engine::Log::Info("AutoPilot", "start");
  return Progress::Done;
}

void PilotStartStep::Leave() {
  if (login_) login_->OnClickStartButton();
}
