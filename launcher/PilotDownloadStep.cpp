/*
 * Each Advance looks for an open download confirmation in either launcher. It keeps the box and
 * answers Done when one is showing, and answers Passed once a game mode is set without one. The
 * press itself happens in Leave.
 */
#include "launcher/PilotDownloadStep.h"

#include "core/MirelCommon.h"
#include "core/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "launcher/MirelLauncher.h"
#include "launcher/MirelLauncher2.h"
#include "launcher/UIAlramPanel.h"

namespace {
constexpr const char* kPilotDownloadStepTag = "AutoPilot";
}

PilotDownloadStep::PilotDownloadStep() : PilotStep("download") {}

UIAlramPanel* PilotDownloadStep::ConfirmationBox() {
  if (MirelLauncher* first = MirelLauncher::Current(); first && first->IsConfirmingDownload()) {
    return first->uiAlramPanel.Get();
  }
  if (MirelLauncher2* second = MirelLauncher2::Current(); second && second->IsConfirmingDownload()) {
    return second->_AlramPanel.Get();
  }
  return nullptr;
}

PilotStep::Progress PilotDownloadStep::Advance() {
  // A launcher can be confirming while its box object is still inactive, so the step waits until
  // the box is really shown.
  if (UIAlramPanel* box = ConfirmationBox(); box != nullptr && box->sceneObject()->activeSelf()) {
    box_ = engine::Ref<UIAlramPanel>(box);
    engine::Log::Info(kPilotDownloadStepTag, "download accepted");
    return Progress::Done;
  }
  // The main scene starts once the launcher's patching is over.
  if (SceneLoader::CurGameMode() != MirelCommon::GameMode::None) {
    engine::Log::Info(kPilotDownloadStepTag, "no download to accept");
    return Progress::Passed;
  }
  return Progress::Going;
}

// `box_` is set only on the Done path, so leaving after Passed presses nothing.
void PilotDownloadStep::Leave() {
  if (box_) box_->OnClickedRight();
}
