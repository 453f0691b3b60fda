/*
 * Runs the photo mode by itself, one Advance call per frame. It opens the mode once there is a
 * control actor, presses the real capture button when the view is up and waits for the share view;
 * a single frame budget covers all phases after the opening.
 */
#include "features/minigames/photo/PilotPhotoStep.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "features/minigames/photo/DataPhotoShootMain.h"
#include "features/minigames/photo/UIHudPhotoShoot.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/MiniGamesFace.h"
#include "services/PlatformFace.h"

namespace {
constexpr const char* kTag = "AutoPilot";
constexpr int kWaitFrames = 240;
using UI::HUD::PhotoShoot::UIHudPhotoShoot;
}  // namespace

PilotPhotoStep::PilotPhotoStep()
    : PilotStep("photo") {}

PilotStep::Progress PilotPhotoStep::Advance() {
  // -1 means not opened yet, so waiting for the actor uses up none of the budget.
  if (framesWaited_ < 0) {
    if (!ActorsFace::Get().HasControlActor()) return Progress::Going;
    HudFace::Get().OpenContent("photo_mode");
    framesWaited_ = 0;
  }
  // Calls 1 to 240 may work; call 241 gives up.
  if (++framesWaited_ > kWaitFrames) {
    engine::Log::Info(kTag, "the photo mode gave no picture");
    return Progress::Passed;
  }
  UIHudPhotoShoot* hud = UIHudPhotoShoot::Get();
  if (phase_ == Phase::Open) {
    if (!hud || !UIHudPhotoShoot::IsOpened()) return Progress::Going;
    // The setter only stores, so ApplyAll has to follow it.
    Data::PhotoShoot::DataPhotoShootMain::SetMonsterView(false);
    Data::PhotoShoot::DataPhotoShootMain::ApplyAll();
    if (hud->_buttonPhotoShoot) hud->_buttonPhotoShoot->onClick.Invoke();
    phase_ = Phase::Capture;
    return Progress::Going;
  }
  if (phase_ == Phase::Capture) {
    if (!PlatformFace::Get().IsPhotoShareOpen()) return Progress::Going;
    phase_ = Phase::Shared;
    engine::Log::Info(kTag, "the photo mode's picture shows in the photo share view");
  }
  return Progress::Done;
}

void PilotPhotoStep::Leave() {
  PlatformFace::Get().ClosePhotoShare();
  // Restores the stored choice; the actors themselves reappear through the view's ShowAll when it
  // closes.
  Data::PhotoShoot::DataPhotoShootMain::SetMonsterView(true);
  MiniGamesFace::Get().ClosePhotoShootHud();
}
