/*
 * Drives one tutorial from start to stop as a state machine whose handlers live in subclasses.
 * Play picks the group and the step and sets SET_STEP; from then on ManualUpdate hands each frame
 * to the handler of the current state, and the handlers move on with ChangeState or GoToStep.
 * Stopping has two halves: ChangeState tells the owner at once, while OnStop cleans up during the
 * update. An index outside the group's action list yields no action, which is how a tutorial ends
 * after its last step.
 */
#include "features/tutorials/play/TutorialPlayItem.h"

#include <string>

#include "engine/core/Log.h"
#include "features/tutorials/data/ActionTypeEnumInt.h"
#include "features/tutorials/data/Main.h"
#include "features/tutorials/play/MirelTutorialManager.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/PrivateLandFace.h"
#include "services/SceneLifecycle.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UIManager.h"
#include "util/CompositeFormat.h"

using Data::Tutorial::DataAction;
using Data::Tutorial::DataActionGroup;

TutorialPlayItem::TutorialPlayItem(MirelTutorialManager& manager, GroupCallback onStartEvent, GroupCallback onStopEvent)
    : _manager(manager),
      _reversCheckTempData(std::make_shared<TutorialTargetItem>()),
      _onStartEvent(std::move(onStartEvent)),
      _onStopEvent(std::move(onStopEvent)) {}

// Reset runs first and clears the old key, even when nothing starts afterwards. The step is found
// by its Step value, not by its position: with steps 10, 20 and 30, a step_number of 20 gives
// index 1. When no action has that value the index stays -1, and SetStepDefault then finds no
// action and asks for the stop.
void TutorialPlayItem::Play(std::shared_ptr<DataActionGroup> tutorialDataGroup, int step_number, bool isTestMode) {
  Reset();
  if (!tutorialDataGroup) return;
  if (!SceneLifecycle::IsRunning(LifecycleScene::Play) || !UIManager::_TutorialCanvas.Get()) {
    // Nothing starts: the item keeps no key, so a later start of the same
    // tutorial is not refused as already playing.
    _tutorialDataGroup.reset();
    return;
  }
  _tutorialDataGroup = std::move(tutorialDataGroup);
  _tutorialKey = _tutorialDataGroup->Key;
  _isTestMode = isTestMode;
  const Data::Tutorial::TargetTutorial* information = Data::Tutorial::Main::Information();
  _helpQuestId = information ? information->QuestId : std::string();
  _isHelping = false;
  const auto& actions = _tutorialDataGroup->Actions();
  if (step_number == -1 && !actions.empty()) step_number = actions.front()->Step;
  if (SendsReports()) UIInteractionPushFromTutorial(0, _tutorialKey);
  _curStepIndex = -1;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (actions[i]->Step == step_number) {
      _curStepIndex = static_cast<int>(i);
      break;
    }
  }
  if (_onStartEvent) _onStartEvent(*_tutorialDataGroup);
  ChangeState(TutorialState::SET_STEP);
}

// The tests are separate ifs in step order, so a state set by one handler can be served by a later
// test in the same frame. A return to SET_STEP waits for the next frame, which holds a run of
// instant steps to one per frame. STOP is tested last, so a stop that a handler asks for is
// cleaned up in the same frame.
void TutorialPlayItem::ManualUpdate(float deltaTime) {
  if (_curState == TutorialState::NONE || _curState == TutorialState::PAUSE) return;
  if (_curState == TutorialState::SET_STEP) OnSetStep();
  if (_curState == TutorialState::CHECK_CONDITION_STEP) OnCheckConditionStep(deltaTime);
  if (_curState == TutorialState::EXCUTE_STEP) OnExcuteStep(deltaTime);
  if (_curState == TutorialState::CHECK_INPUT) OnCheckInput(deltaTime);
  if (_curState == TutorialState::STOP) {
    OnStop();
    if (OnStopEvent) OnStopEvent(*this);
  }
}

// STOP only marks the item and tells the owner here; the clean-up follows in ManualUpdate. The
// group is still held when the callback gets it, and a stop without a group tells nobody.
void TutorialPlayItem::ChangeState(TutorialState state) {
  _prevState = _curState;
  _curState = state;
  if (state != TutorialState::STOP) return;
  if (_onStopEvent && _tutorialDataGroup) _onStopEvent(*_tutorialDataGroup);
  const TutorialOverlayHooks& overlay = _manager.Overlay();
  if (overlay.Exists() && overlay.IsPlayingVideo()) overlay.ClearWebview();
}

void TutorialPlayItem::Stop() {
  if (IsPlaying()) ChangeState(TutorialState::STOP);
}

// An empty message ends the tutorial without a log entry or an error line. Unlike Stop, this does
// not look at the current state first.
void TutorialPlayItem::ForceStop(const std::string& errorMsg) {
  if (!errorMsg.empty()) {
    engine::Log::Error("Tutorial", "{}", errorMsg);
    HudFace::Get().OpenTopMessageByKey("tutorial_err_msg");
  }
  ChangeState(TutorialState::STOP);
}

// ManualUpdate does nothing in PAUSE, so the timers stand still, and Resume goes back to the state
// kept in _prevState.
void TutorialPlayItem::Pause() {
  const TutorialState previous = _curState;
  ChangeState(TutorialState::PAUSE);
  _prevState = previous;
}

void TutorialPlayItem::Resume() { ChangeState(_prevState); }

void TutorialPlayItem::ForceSetStep(int playStep) {
  _curStepIndex = playStep >= 1 ? playStep : _curStepIndex + 1;
  ChangeState(TutorialState::SET_STEP);
}

std::shared_ptr<DataAction> TutorialPlayItem::CurrentTutorialData() const {
  if (!_tutorialDataGroup) return nullptr;
  const auto& actions = _tutorialDataGroup->Actions();
  if (_curStepIndex < 0 || _curStepIndex >= static_cast<int>(actions.size())) return nullptr;
  return actions[static_cast<std::size_t>(_curStepIndex)];
}

// Walking off the end is the normal finish: with 3 actions, GoToStep(3) leaves no action and this
// call turns that into a stop.
std::shared_ptr<DataAction> TutorialPlayItem::CurrentTutorialDataOrStop() {
  std::shared_ptr<DataAction> action = CurrentTutorialData();
  if (!action) Stop();
  return action;
}

bool TutorialPlayItem::IsLastStep() const {
  if (!_tutorialDataGroup) return false;
  return _curStepIndex >= static_cast<int>(_tutorialDataGroup->Actions().size()) - 1;
}

// Handles start at 1, so the 0 given for an empty listener matches no entry when it is removed.
int TutorialPlayItem::AddTutorialEvent(StateListener listener) {
  if (!listener) return 0;
  const int handle = _nextListener++;
  _onTutorialEvent.emplace(handle, std::move(listener));
  return handle;
}

void TutorialPlayItem::RemoveTutorialEvent(int handle) { _onTutorialEvent.erase(handle); }

void TutorialPlayItem::RaiseTutorialEvent(TutorialState state) {
  const auto listeners = _onTutorialEvent;  // a listener may remove itself
  for (const auto& [handle, listener] : listeners) listener(_tutorialKey, state);
}

void TutorialPlayItem::SetCheckInputConditionFlag(bool value, TutorialCheckInputConditionFlag flag) {
  _checkInputStateParam.SetConditionFlag(value, flag);
}

void TutorialPlayItem::OnClickTargetEvent() {
  const TutorialOverlayHooks& overlay = _manager.Overlay();
  if (overlay.Exists()) overlay.PlayTargetUIClickEvent();
  _checkInputStateParam.SetConditionFlag(false, TutorialCheckInputConditionFlag::CLICK);
}

void TutorialPlayItem::GoToStep(int index) {
  _curStepIndex = index;
  ChangeState(TutorialState::SET_STEP);
}

void TutorialPlayItem::FailStepCheckInput() {
  std::shared_ptr<DataAction> action = CurrentTutorialData();
  if (!action) return;
  switch (action->FailInputType) {
    case 3:
      Stop();
      break;
    case 2:
      _manager.Play(action->FailInputValue, -1, false, false);
      break;
    case 1: {
      // FailInputValue counts positions from 1, and 0 means the next one: at index 4, a value of 3
      // goes back to index 2 and 0 goes on to 5. Just a jump forward plays the pending tap of the
      // target first; a repeat or a jump back leaves it untapped.
      const int target = action->FailInputValue != 0 ? action->FailInputValue - 1 : _curStepIndex + 1;
      if (target > _curStepIndex) _manager.Overlay().PlayTargetUIClickEvent();
      GoToStep(target);
      break;
    }
    default:
      break;
  }
}

void TutorialPlayItem::UIInteractionPushFromTutorial(int event_type, int tutorial_key) {
  const int writeType = event_type == 0 ? kWriteTypeStartTutorial : kWriteTypeFinishTutorial;
  PlatformFace::Get().WriteKeyRegistered(writeType, std::to_string(_tutorialKey));
  KVNF::cs_ui_interaction_push push;
  push.set_ui_tagid("tutorial");
  push.set_event_type(event_type == 0 ? 0 : 1);
  push.set_event_value(tutorial_key);
  push.set_context(0);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

bool TutorialPlayItem::WaitsForHousingEdit(const DataAction& action) {
  return action.ActionTypeInt == Data::Tutorial::ActionTypeEnumInt::RESET_HOUSE_CAMERA &&
         !PrivateLandFace::Get().GetHousingEditTarget();
}

// A reverse check turns the answer round, so an active target then gives false. A target without
// an action, or with one that checks neither activity nor a tap, counts as satisfied and holds
// nothing up.
bool TutorialPlayItem::IsCheckCondition(const TutorialTargetItem& item) {
  const std::shared_ptr<DataAction>& action = item.DataAction();
  if (!action) return true;
  if (action->IsActiveCheck()) return item.IsReverseCheck ? !item.IsActive() : item.IsActive();
  if (action->IsObjectInteraction()) return item.IsReverseCheck ? !item.IsOnClick : item.IsOnClick;
  return true;
}

// Leaves the state, the step index and the group alone, so the caller must settle them: Play goes
// on to SET_STEP and StopDefault to NONE.
void TutorialPlayItem::Reset() {
  _excuteStepTick = 0.0f;
  _excuteStepTermTick = 0.0f;
  _tutorialKey = 0;
  _isTestMode = false;
  _isAutoPlay = false;
  _autoPlayTime = 0.0f;
  _checkInputStateParam.Reset();
  OnReset();
}

void TutorialPlayItem::ResetPresentation() {
  _manager.TargetControl().Reset();
  _manager.SetForceTargetActorKey(-1);
  const TutorialOverlayHooks& overlay = _manager.Overlay();
  overlay.Reset(0);
  _tutorialArrow.Hide();
  overlay.CloseAllHighlights();
  overlay.CloseBubble();
}

// The order matters: the listeners and the finish report need the key, which Reset zeroes, so both
// come before it. NONE is set last, because IsPlaying takes any other state as playing.
void TutorialPlayItem::StopDefault() {
  RaiseTutorialEvent(TutorialState::STOP);
  if (UIManager::_TutorialCanvas.Get())
    UIFrameworkFace::Get().SetViewCanvas(static_cast<int>(UICanvasType::Tutorial), false, 0);
  _manager.SetQuickSlotGestures(true);
  UIInteractionPushFromTutorial(1, _tutorialKey);
  const TutorialOverlayHooks& overlay = _manager.Overlay();
  if (overlay.Exists()) overlay.Hide();
  Reset();
  ChangeState(TutorialState::NONE);
}

bool TutorialPlayItem::SetStepDefault(bool skipUnknownTypes) {
  std::shared_ptr<DataAction> action = CurrentTutorialDataOrStop();
  if (!action) return false;
  if (skipUnknownTypes && action->ActionTypeInt == -1) {
    // The state stays SET_STEP, whose test this frame has already passed, so each skipped action
    // takes one frame.
    GoToStep(_curStepIndex + 1);
    return false;
  }
  if (action->EventType == "actionMenu") _manager.RemoveContentsRemainOne();
  const TutorialOverlayHooks& overlay = _manager.Overlay();
  overlay.Reset(1);
  overlay.SetUntouchable(true);
  _targetState = TutorialState::EXCUTE_STEP;
  // The 10 seconds start to run down once the delay is over, so in the forced item a delay of 3
  // fails the search after about 13 seconds at the earliest.
  _checkConditionStateParam._openDelay = action->OpenDelay;
  _checkConditionStateParam._checkDuration = 10.0f;
  _checkConditionStateParam._targetKeyTypeMaxTick = 0.0f;
  return true;
}

std::string TutorialPlayItem::FailFindMessage(const std::string& itemName) const {
  std::shared_ptr<DataAction> a = CurrentTutorialData();
  if (!a) return {};
  const int count = _tutorialDataGroup ? static_cast<int>(_tutorialDataGroup->Actions().size()) : 0;
  std::vector<CompositeFormat::Arg> args{a->ActionType,     _tutorialKey,       count,
                                         a->Step,           a->ActionType,      a->TargetTagid,
                                         a->TargetOrder,    a->TargetKeyType(), a->TargetKey_Int,
                                         a->TargetKey_Str,  a->FailInputType,   a->FailInputTimeout,
                                         a->FailInputValue, a->TouchScreen};
  if (itemName.empty()) {
    return CompositeFormat::Format(
        "[TUTORIAL] Fail Find RealTarget Type : {0}, TargetKey {1}, Count {2}, Step {3}, Type {4}, TargetTagid {5}, "
        "TargetOrder {6}, TargetKeyType {7}, TargetKey_Int {8}, TargetKey_Str {9}, waitInputType : {10}, "
        "waitInputTimeout : {11}, waitInputValue : {12}, touchScreen : {13}",
        args);
  }
  // The name goes in front, so each placeholder of the second text is one higher than in the
  // first: the tutorial key moves from 1 to 2. A new argument must be added to both texts.
  args.insert(args.begin(), CompositeFormat::Arg(itemName));
  return CompositeFormat::Format(
      "[TUTORIAL] [{0}] Fail Find RealTarget Type : {1}, TargetKey {2}, Count {3}, Step {4}, Type {5}, TargetTagid {6}, "
      "TargetOrder {7}, TargetKeyType {8}, TargetKey_Int {9}, TargetKey_Str {10}, waitInputType : {11}, "
      "waitInputTimeout : {12}, waitInputValue : {13}, touchScreen : {14}",
      args);
}

void TutorialPlayItem::FailFindTarget(const std::string& itemName) {
  const std::string message = FailFindMessage(itemName);
  ForceStop(message);
  UIFrameworkFace::MessageBox box;
  box.text = message;
  UIFrameworkFace::Get().Show(std::move(box));
}
