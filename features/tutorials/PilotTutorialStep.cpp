/*
 * Plays the forced tutorial as a state machine that Advance moves by one action per call. A newly
 * seen wait is only noted, the next call answers it, and a touch takes one more call to lift. If
 * the same step still waits after that, it is answered again.
 */
#include "features/tutorials/PilotTutorialStep.h"

#include "core/play/PilotField.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "features/tutorials/overlay/UITutorial.h"
#include "features/tutorials/play/MirelTutorialManager.h"

namespace {

// BeginTouch and EndTouch must name the same finger.
constexpr int kFinger = 7;

}  // namespace

PilotTutorialStep::PilotTutorialStep() : PilotStep("tutorial") {}

PilotStep::Progress PilotTutorialStep::Advance() {
  if (!PilotField::InPlay()) return Progress::Going;
  MirelTutorialManager& manager = *MirelTutorialManager::getDefault();
  TutorialPlayItem& force = manager.ForceTutorialItem();
  if (!force.IsPlaying()) {
    if (started_) {
      engine::Log::Info("AutoPilot", "tutorial finished");
      return Progress::Done;
    }
    // Counts only calls in play with no tutorial yet: 1 to 600 keep going, the 601st passes.
    return ++waited_ > kWaitFrames ? Progress::Passed : Progress::Going;
  }
  started_ = true;
  const bool waiting =
      force.CurState() == TutorialState::CHECK_INPUT && !force.CheckInputStateParam().IsCanNextState();
  // Comes before the test of waiting, so the finger is lifted even when the touch has already
  // moved the step on.
  if (touching_) {
    engine::Input::manualSource().EndTouch(kFinger);
    touching_ = false;
    return Progress::Going;
  }
  if (!waiting) {
    // Forgotten, so a later wait at the same index gets its own first frame again.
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
  std::shared_ptr<Data::Tutorial::DataAction> action = force.CurrentTutorialData();
  if (action && action->TouchScreen) {
    TouchScreen();
  } else {
    Tap();
  }
  return Progress::Going;
}

void PilotTutorialStep::TouchScreen() {
  engine::Vector2 at{static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.5f};
  UITutorial* overlay = UITutorial::Instance();
  if (engine::RectTransform* bubble = overlay ? overlay->_bubble.Get() : nullptr) {
    const auto corners = bubble->GetWorldCorners();
    // The middle of two opposite corners: (100, 200) and (300, 260) give (200, 230).
    at = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }
  engine::Input::manualSource().BeginTouch(kFinger, at);
  touching_ = true;
}

void PilotTutorialStep::Tap() {
  UITutorial* overlay = UITutorial::Instance();
  if (engine::Button* touchArea = overlay ? overlay->_touchAreaBtn.Get() : nullptr) {
    // Invoked directly, so no pointer position or finger is needed.
    touchArea->onClick.Invoke();
    return;
  }
  MirelTutorialManager& manager = *MirelTutorialManager::getDefault();
  engine::SceneObject* target = manager.TargetControl().CurrentSceneObject();
  engine::Button* button = target ? target->GetComponentInChildren<engine::Button>(true) : nullptr;
  if (button) button->onClick.Invoke();
}
