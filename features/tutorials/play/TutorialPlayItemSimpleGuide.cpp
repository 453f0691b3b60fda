/*
 * Plays a simple guide, where each step finds its target, loads the hint attached to it and waits
 * until the hint allows the next step. OnSetStep drops the previous hint, the condition state
 * looks for the new one, and the execute state polls it. A clear step skips the search, closes
 * some panels and moves on. The guide stops when the hint is gone or hidden.
 */
#include "features/tutorials/play/TutorialPlayItemSimpleGuide.h"

#include "features/tutorials/data/ActionTypeEnumInt.h"
#include "features/tutorials/play/MirelTutorialManager.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "services/WidgetsFace.h"

using Data::Tutorial::ActionTypeEnumInt;
using Data::Tutorial::DataAction;
using Data::Tutorial::TargetKeyTypeEnumInt;

// The hint is cleared while the reference still holds it. Resetting _hintLoaded lets the next step
// load its own hint.
void TutorialPlayItemSimpleGuide::ClearHint() {
  if (TutorialRegisterSimpleGuide* hint = _targetSimpleGuide.Get()) hint->Clear();
  _targetSimpleGuide = nullptr;
  _targetItem.reset();
  _hintLoaded = false;
}

void TutorialPlayItemSimpleGuide::OnSetStep() {
  if (!CurrentTutorialData()) {
    Stop();
    return;
  }
  ClearHint();
  // A step waits for its target as long as the forced item's would.
  _checkConditionStateParam._checkDuration = kSearchWindow;
  // Zero lets the first search run without waiting a term.
  _checkConditionStateParam._findTargetTermTick = 0.0f;
  ChangeState(TutorialState::CHECK_CONDITION_STEP);
}

void TutorialPlayItemSimpleGuide::OnCheckConditionStep(float deltaTime) {
  std::shared_ptr<DataAction> action = CurrentTutorialDataOrStop();
  if (!action) return;
  TutorialCheckConditionStateParam& p = _checkConditionStateParam;
  if (p.WaitOpenDelay(deltaTime)) return;
  if (action->ActionTypeInt == ActionTypeEnumInt::CLEAR) {
    ChangeState(TutorialState::EXCUTE_STEP);
    return;
  }
  p._checkDuration -= deltaTime;
  p._findTargetTermTick -= deltaTime;
  if (p._findTargetTermTick > 0.0f) return;
  if (!_targetItem) _targetItem = _manager.TargetControl().GetTarget(action);
  if (!_targetItem) {
    // The search repeats once per term until _checkDuration runs out, and then the step fails.
    p._findTargetTermTick = kDefaultTerm;
    if (p._checkDuration > 0.0f) return;
    FailFindTarget("TutorialPlayItemSimpleGuide");
    return;
  }
  // Loads once per step, although the wait for an actor below can bring the code here again.
  if (!_hintLoaded) {
    _hintLoaded = true;
    TutorialRegister* registration = _targetItem->Register();
    TutorialRegisterSimpleGuide* hint =
        registration ? registration->sceneObject()->GetComponentInChildren<TutorialRegisterSimpleGuide>(true) : nullptr;
    // A target without a hint leaves this null, and the execute state then stops the guide.
    _targetSimpleGuide = hint;
    if (hint) hint->Load(action->BubbleText);
  }
  if (action->TargetKeyTypeInt == TargetKeyTypeEnumInt::FIX_TARGET) {
    // Until the actor exists the step stays in this state, with its hint already loaded.
    if (!_manager.HasActorByKey(action->TargetKey_Int)) return;
    _manager.SetForceTargetActorKey(action->TargetKey_Int);
  }
  ChangeState(TutorialState::EXCUTE_STEP);
}

void TutorialPlayItemSimpleGuide::OnExcuteStep(float deltaTime) {
  _excuteStepTermTick -= deltaTime;
  if (_excuteStepTermTick > 0.0f) return;
  std::shared_ptr<DataAction> action = CurrentTutorialData();
  // Handled before the hint is read, because a clear step has none and would stop the guide below.
  if (action && action->ActionTypeInt == ActionTypeEnumInt::CLEAR) {
    WidgetsFace::Get().HideContentsTopbar();
    ChatFace::Get().HideChattingPanel();
    HudFace::Get().CloseHudQuickMenus();
    GoToStep(_curStepIndex + 1);
    return;
  }
  _excuteStepTermTick = kCheckTerm;
  TutorialRegisterSimpleGuide* hint = _targetSimpleGuide.Get();
  if (!hint) {
    Stop();
    return;
  }
  // Tested before visibility, so a finished hint that is already hidden still leads to the next
  // step.
  if (hint->IsCanNextStep) {
    GoToStep(_curStepIndex + 1);
    return;
  }
  if (hint->sceneObject()->activeInHierarchy()) {
    hint->CheckUpdateActiveCompareObject();
    return;
  }
  Stop();
}

void TutorialPlayItemSimpleGuide::OnStop() {
  ClearHint();
  Reset();
  ChangeState(TutorialState::NONE);
}
