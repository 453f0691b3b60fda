/*
 * Waits until the login scene can take a press, then presses its developer sign-in. Advance is
 * polled and keeps a reference to the scene once all its conditions hold; Leave makes the press
 * through that reference, so it can come only after Advance has returned Done.
 */
#include "core/login/PilotSignInStep.h"

#include "core/login/MirelLoginScene.h"
#include "engine/core/Log.h"

PilotSignInStep::PilotSignInStep(std::string accountId)
    : PilotStep("signin"), accountId_(std::move(accountId)) {}

PilotStep::Progress PilotSignInStep::Advance() {
  constexpr int kTunnelOpened = 2;
  MirelLoginScene* login = MirelLoginScene::Current();
  if (login == nullptr || !login->isActiveAndEnabled()) return Progress::Going;
  const bool buttonsShown = login->loginSceneState() == MirelLoginScene::LoginSceneState::WAIT_TOUCH_LOGINBUTTON;
  // The screen as a player finds it: the launcher's loading mark gone.
  if (!buttonsShown || login->IsOpenedTunnel() != kTunnelOpened || login->IsPlayLoginProcess() ||
      !MirelLoginScene::LauncherHandedOver()) {
    return Progress::Going;
  }
  login_ = engine::Ref<MirelLoginScene>(login);
  engine::Log::Info("AutoPilot", "developer sign-in");
  return Progress::Done;
}

void PilotSignInStep::Leave() {
  // Empty when Advance never got as far as Done, so leaving early presses nothing.
  if (login_) login_->OnClickedLoginDevelopButton(accountId_);
}
