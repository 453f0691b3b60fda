#include "features/tutorials/PilotTutorialStep.h"

#include "core/play/PilotField.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/tutorials/overlay/UITutorial.h"
#include "features/tutorials/play/MirelTutorialManager.h"
#include "services/TutorialsFace.h"

PilotTutorialStep::PilotTutorialStep() : PilotStep("tutorial", {TutorialsFace::kFaceName}) {}

PilotStep::Progress PilotTutorialStep::Advance() {
  if (!PilotField::InPlay()) return Progress::Going;
  MirelTutorialManager& manager = *MirelTutorialManager::getDefault();
  TutorialPlayItem& force = manager.ForceTutorialItem();
  if (!force.IsPlaying()) {
    if (started_) {
      engine::Log::Info("AutoPilot", "tutorial finished");
      return Progress::Done;
    }
    return ++waited_ > kWaitFrames ? Progress::Passed : Progress::Going;
  }
  started_ = true;
  const bool waiting =
      force.CurState() == TutorialState::CHECK_INPUT && !force.CheckInputStateParam().IsCanNextState();
  if (!waiting) {
    waitingIndex_ = -1;
    return Progress::Going;
  }
  if (waitingIndex_ != force.CurStepIndex()) {
    // Captured at the end of this frame; the tap follows on the next.
    waitingIndex_ = force.CurStepIndex();
    if (!captured_) Capture("tutorial-focus");
    captured_ = true;
    return Progress::Going;
  }
  Tap();
  return Progress::Going;
}

void PilotTutorialStep::Tap() {
  UITutorial* overlay = UITutorial::Instance();
  if (engine::Button* touchArea = overlay ? overlay->_touchAreaBtn.Get() : nullptr) {
    touchArea->onClick.Invoke();
    return;
  }
  MirelTutorialManager& manager = *MirelTutorialManager::getDefault();
  engine::SceneObject* target = manager.TargetControl().CurrentSceneObject();
  engine::Button* button = target ? target->GetComponentInChildren<engine::Button>(true) : nullptr;
  if (button) button->onClick.Invoke();
}
