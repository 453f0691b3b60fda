#include "input/PilotPlayStartStep.h"

#include "core/play/PilotField.h"
#include "engine/core/Log.h"
#include "input/MirelTouchDpadControl.h"
#include "input/UITouchDPad.h"
#include "platform/web/UIEventWebview.h"
#include "services/InputCameraFace.h"

PilotPlayStartStep::PilotPlayStartStep() : PilotStep("playstart", {InputCameraFace::kFaceName}) {}

bool PilotPlayStartStep::FieldReady() {
  if (!PilotField::InPlay() || UITouchDPad::Current() == nullptr) return false;
  MirelTouchDpadControl& dpad = *MirelTouchDpadControl::getDefault();
  return dpad.IsCanDpad() && dpad.IsCanAheadMove();
}

PilotStep::Progress PilotPlayStartStep::Advance() {
  constexpr int kSettleFrames = 2;
  if (!FieldReady()) {
    readyFrames_ = 0;
    return Progress::Going;
  }
  if (readyFrames_++ < kSettleFrames) return Progress::Going;
  engine::Log::Info("AutoPilot", "play start");
  return Progress::Done;
}

void PilotPlayStartStep::Leave() {
  UIEventWebview* page = UIEventWebview::Get();
  if (page == nullptr) return;
  engine::Log::Info("AutoPilot", "closes the event page");
  page->OnClickClose();
}
