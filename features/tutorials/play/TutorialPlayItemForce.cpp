/*
 * Plays a tutorial that holds the screen: a step blocks touches, searches for its target, runs the
 * action and waits for the player. What is awaited sits as flags in the input check, raised by the
 * action and cleared from outside by a tap or an end callback. When none is left OnCheckInput goes
 * to the next position, so an action that raises no flag is over at once. End callbacks may come
 * after their step, so they carry a number taken from a shared counter and do nothing once it has
 * moved on.
 */
#include "features/tutorials/play/TutorialPlayItemForce.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "features/tutorials/data/ActionTypeEnumInt.h"
#include "features/tutorials/play/MirelTutorialManager.h"
#include "features/tutorials/play/TutorialStartRequest.h"
#include "engine/core/Transform.h"
#include "features/tutorials/targets/TutorialTargetItem.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/PrivateLandFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

using Data::Tutorial::ActionTypeEnumInt;
using Data::Tutorial::DataAction;
using Data::Tutorial::TargetKeyTypeEnumInt;

void TutorialPlayItemForce::OnReset() {
  EndHouseItemStep();
  ResetPresentation();
}

// Raising the number cuts off the callbacks handed out before: one taken at 4 finds 5 and does
// nothing. This runs at each step set-up, reset and stop.
void TutorialPlayItemForce::EndHouseItemStep() {
  _houseItemStep = false;
  ++*_stepSerial;
}

void TutorialPlayItemForce::OnSetStep() {
  EndHouseItemStep();
  if (!SetStepDefault(true)) return;
  _manager.Overlay().Show();
  ChangeState(TutorialState::CHECK_CONDITION_STEP);
  RaiseTutorialEvent(TutorialState::SET_STEP);
}

// Three clocks run here: the open delay, then the search limit, and within it the gap of
// kDefaultTerm between probes. The limit is looked at after a probe has missed, so a target that
// shows up just as the time runs out still gets one last probe.
void TutorialPlayItemForce::OnCheckConditionStep(float deltaTime) {
  std::shared_ptr<DataAction> action = CurrentTutorialDataOrStop();
  if (!action) return;
  TutorialCheckConditionStateParam& p = _checkConditionStateParam;
  if (p.WaitOpenDelay(deltaTime)) return;
  p._checkDuration -= deltaTime;
  if (WaitsForHousingEdit(*action)) {
    if (p._checkDuration <= 0.0f) ForceStop("[TUTORIAL] TutorialPlayItemForce: the current capsule is missing");
    return;
  }
  p._findTargetTermTick -= deltaTime;
  if (p._findTargetTermTick > 0.0f) return;
  p._findTargetTermTick = 0.0f;
  if (!action->TargetKeyType().empty()) {
    p._targetKeyTypeMaxTick += deltaTime;
    // While the fixed actor is missing, the return comes before the probe gap is set, so the next
    // frame asks again and the search limit cannot end the step. Once kFixedActorWait has passed,
    // the search goes on without handing over the actor key.
    if (p._targetKeyTypeMaxTick <= kFixedActorWait && action->TargetKeyTypeInt == TargetKeyTypeEnumInt::FIX_TARGET) {
      if (!_manager.HasActorByKey(action->TargetKey_Int)) return;
      _manager.SetForceTargetActorKey(action->TargetKey_Int);
    }
  }
  MirelTutorialTargetControl& control = _manager.TargetControl();
  const TutorialOverlayHooks& overlay = _manager.Overlay();
  if (control.FindCurrentTarget(action)) {
    if (!control.IsCurrentCanvasEnabled()) {
      overlay.Hide();
    } else if (!overlay.IsShown()) {
      overlay.Show();
    }
    ChangeState(_targetState);
    _targetState = TutorialState::NONE;
    return;
  }
  p._findTargetTermTick = kDefaultTerm;
  if (p._checkDuration > 0.0f) return;
  // The target never appeared: the tutorial ends rather than keep the
  // screen blocked.
  FailFindTarget("");
}

// The gap timer runs down only in this state and is zeroed only by Reset, so the first action runs
// at once, while a later step waits about 0.3 seconds here after its target was found.
void TutorialPlayItemForce::OnExcuteStep(float deltaTime) {
  _excuteStepTick += deltaTime;
  _excuteStepTermTick -= deltaTime;
  if (_excuteStepTermTick > 0.0f) return;
  _excuteStepTermTick = kDefaultTerm;
  std::shared_ptr<DataAction> action = CurrentTutorialDataOrStop();
  if (!action) return;
  _checkInputStateParam.Reset();
  // Only a step with a negative delay advances by itself.
  _isAutoPlay = action->OpenDelay < 0.0f;
  // An OpenDelay of -2 makes the step tap by itself after 2 seconds; when IsDeactiveFocusUI holds
  // the time is 0, and the tap comes with the first input check.
  _autoPlayTime = !_isAutoPlay || action->IsDeactiveFocusUI() ? 0.0f : -action->OpenDelay;
  // False keeps the step out of CHECK_INPUT: a quit has set STOP, and a newly started tutorial has
  // its own state. If the state is still EXCUTE_STEP, the action is tried again after the next
  // gap.
  if (!ExcuteAction(*action)) return;
  const TutorialOverlayHooks& overlay = _manager.Overlay();
  if (!action->BubbleText.empty() && action->ActionTypeInt != ActionTypeEnumInt::MESSAGE_TOP)
    overlay.ShowBubbleText(action->BubbleText, action->BubblePosition);
  _tutorialArrow.Show(*action);
  _tutorialArrow.UpdateArrowPosition();
  if (!action->FailInputDescStr.empty())
    _checkInputStateParam.WaitInputDescStrText = StringsFace::Text(action->FailInputDescStr);
  ChangeState(TutorialState::CHECK_INPUT);
}

bool TutorialPlayItemForce::ExcuteAction(DataAction& action) {
  using A = ActionTypeEnumInt;
  if (action.IsObjectInteraction()) {
    ExcuteObjectInteraction(action);
    return true;
  }
  switch (action.ActionTypeInt) {
    case A::CLICK_ACTOR:
      ExcuteClickActor(action);
      return true;
    case A::RESET_TUTORIAL:
      ExcuteResetTutorial(action);
      return false;
    case A::EXCUTE_ACTION_MENU:
      ExcuteActionMenu(action);
      return true;
    case A::OPEN_WEBVIEW:
      ExcuteOpenWebView(action);
      return true;
    case A::PLAY_CUTSCENE:
      ExcutePlayCutScene(action);
      return true;
    case A::CLEAR:
      ExcuteClear();
      return true;
    case A::QUICKSLOT_PAGE:
      ExecuteQuickSlotPage(action);
      return true;
    case A::QUICKSLOT_EQUIP_ITEM:
      ExecuteQuickSlotEquipItem(action);
      return true;
    case A::PLAY_VIDEO:
      ExcutePlayVideo(true, action);
      return true;
    case A::STOP_VIDEO:
      ExcutePlayVideo(false, action);
      return true;
    case A::MOVE_SCROLL_VIEW:
      return ExcuteMoveScrollView(action);
    case A::CHECK_EQUIPPED_ITEM:
      return ExcuteCheckEquippedItem(action);
    case A::MESSAGE_TOP:
      ExcuteMessageTop(action);
      return true;
    case A::TUTORIAL_QUIT:
      ForceStop("");
      return false;
    case A::DRAG_HOUSE_ITEM:
      ExcuteDragHouseItem(action);
      return true;
    case A::MOVE_HOUSE_ITEM:
      ExcuteMoveHouseItem(action);
      return true;
    case A::RESET_HOUSE_CAMERA:
      ExcuteResetHouseCamera(action);
      return true;
    default:
      // The check steps were done by the target search.
      return true;
  }
}

void TutorialPlayItemForce::ExcuteResetHouseCamera(const DataAction& action) {
  PrivateLandFace& land = PrivateLandFace::Get();
  const std::optional<HousingEditTarget> target = land.GetHousingEditTarget();
  if (!target) return;
  land.SetCameraTargetLookupPosition(target->capsulePosition);
  land.SetCameraTargetLookupPosition(target->editingObjectPosition);
  if (const std::optional<engine::Vector3> euler = InputCameraFace::Get().GameCameraLocalEulerAngles())
    land.SetCameraEulerAngles({euler->x, 0.0f, euler->z});
  // TargetKey_Int is a distance here: a view at 10 with a key of 3 is set to 7.
  if (const std::optional<MirelHousingCameraView> view = land.HousingCameraView())
    land.SetCameraTargetDistance(view->targetDistance - static_cast<float>(action.TargetKey_Int));
}

// Reads exactly three whole numbers split by commas: 3,0,-2 gives that tile. An empty part, a
// space, a plus sign, a number too large for an int or a fourth number gives no tile, since
// from_chars must use up the whole part and the third part runs to the end of the text.
std::optional<engine::Vector3Int> TutorialPlayItemForce::ParseHouseTile(const std::string& text) {
  int v[3] = {};
  std::size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = i < 2 ? text.find(',', at) : text.size();
    if (comma == std::string::npos) return std::nullopt;
    const std::string_view part = std::string_view(text).substr(at, comma - at);
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), v[i]);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    at = comma + 1;
  }
  return engine::Vector3Int(v[0], v[1], v[2]);
}

// The land's nodes move the selected object; the step waits for the node's
// end. The drag is the player's: touches reach the land, and a drag that
// ends elsewhere applies the step's fail rule.
void TutorialPlayItemForce::ExcuteDragHouseItem(const DataAction& action) {
  const std::optional<engine::Vector3Int> target = ParseHouseTile(action.TargetTagid);
  if (!target) return;
  _manager.Overlay().SetUntouchable(false);
  // The step is opened before the land gets the callbacks, so an end reported during the call
  // finds the flag already raised and clears it.
  std::function<bool()> current = BeginHouseItemStep();
  PrivateLandFace::Get().PlayTutorialDragHouseItem(
      *target,
      [this, current] {
        if (current()) FailDragHouseItem();
      },
      HouseItemEnd(current));
}

// A drag that ends elsewhere forces the step's fail: the wait is used up and
// a step without a rule is marked to stop. The land's drag node ends right
// after it reports the failure, and its end moves the step on; a step with a
// timed rule of its own applies it at once instead, since the input countdown
// is not run for a house item step. The mark an earlier failure left is no
// rule of the step's own: that step goes on with the land's end again.
void TutorialPlayItemForce::FailDragHouseItem() {
  std::shared_ptr<DataAction> action = CurrentTutorialData();
  if (!action) return;
  const bool timedRule = action->IsFailInputType() && !action->FailInputTypeForced;
  _checkInputStateParam.SetForceFail(*action);
  if (timedRule) FailStepCheckInput();
}

void TutorialPlayItemForce::ExcuteMoveHouseItem(const DataAction& action) {
  const std::optional<engine::Vector3Int> target = ParseHouseTile(action.TargetTagid);
  if (!target) return;
  PrivateLandFace::Get().PlayTutorialMoveHouseItem(action.TargetKey_Int, *target, HouseItemEnd(BeginHouseItemStep()));
}

// The returned test holds its own share of the counter and the value of this moment, so it can be
// asked later without touching the item.
std::function<bool()> TutorialPlayItemForce::CurrentStep() {
  const std::shared_ptr<int> serial = _stepSerial;
  const int mine = *serial;
  return [serial, mine] { return *serial == mine; };
}

std::function<bool()> TutorialPlayItemForce::BeginHouseItemStep() {
  _checkInputStateParam.SetConditionFlag(true, TutorialCheckInputConditionFlag::ON_END);
  _houseItemStep = true;
  return CurrentStep();
}

// The land may report the end after the step has been left; the test keeps such a late call from
// clearing a flag of the step that follows.
std::function<void()> TutorialPlayItemForce::HouseItemEnd(std::function<bool()> current) {
  return [this, current = std::move(current)] {
    if (!current()) return;
    _houseItemStep = false;
    _checkInputStateParam.SetConditionFlag(false, TutorialCheckInputConditionFlag::ON_END);
  };
}

// Focuses the target and raises the flag to wait for. A drag goes before a tap, and when the
// overlay takes over neither, no flag is raised and the step passes.
void TutorialPlayItemForce::ExcuteObjectInteraction(DataAction& action) {
  const TutorialOverlayHooks& overlay = _manager.Overlay();
  TutorialOverlayHooks::FocusRequest request;
  request.actionType = action.ActionTypeInt;
  request.hideMask = action.IsDeactiveFocusUI();
  request.target = _manager.TargetControl().CurrentTarget();
  if (action.TouchScreen) {
    request.eventType = 0;
    overlay.SetFocusArea(request);
    // Raised before the wait starts, as its end may come during the call. Without the node nothing
    // would clear the flag later, so it is lowered again below.
    _checkInputStateParam.SetConditionFlag(true, TutorialCheckInputConditionFlag::ON_END);
    const bool started = overlay.StartClickScreenWait([this, current = CurrentStep()] {
      if (current()) _checkInputStateParam.SetConditionFlag(false, TutorialCheckInputConditionFlag::ON_END);
    });
    if (!started) _checkInputStateParam.SetConditionFlag(false, TutorialCheckInputConditionFlag::ON_END);
    return;
  }
  request.eventType = action.Is3dObjectInteraction() ? 1 : -1;
  if (action.Is3dObjectInteraction())
    request.on3dTap = Make3dObjectReaction(action.ExtraValue0_int, TutorialKey(), request.target);
  const TutorialOverlayHooks::FocusResult result = overlay.SetFocusArea(request);
  if (result.tookDrag) {
    _checkInputStateParam.SetConditionFlag(true, TutorialCheckInputConditionFlag::DRAG);
  } else if (result.tookTap) {
    _checkInputStateParam.SetConditionFlag(true, TutorialCheckInputConditionFlag::CLICK);
  }
}

// The tap handler holds plain values and a weak pointer, so it neither keeps the target alive nor
// acts on one that is gone.
std::function<void()> TutorialPlayItemForce::Make3dObjectReaction(int reaction, int tutorialKey,
                                                                 std::weak_ptr<TutorialTargetItem> target) {
  return [reaction, tutorialKey, target = std::move(target)] {
    InputCameraFace& input = InputCameraFace::Get();
    if (input.IsPlaying()) return;
    const std::shared_ptr<TutorialTargetItem> item = target.lock();
    engine::SceneObject* object = item ? item->Target() : nullptr;
    if (!object) return;
    switch (reaction) {
      case kReactionSpriteTouchUp:
        input.TouchUpSprite(object);
        break;
      case kReactionTerrainMove:
        input.PickTerrainProcess(object->transform()->position());
        break;
      case kReactionActorPick:
        // A housing object holds no pickable actor: the land takes its tap.
        if (!input.PickActorProcessUnder(object, false)) PrivateLandFace::Get().PickInteractionObjectOf(*object);
        if (tutorialKey == kActorPickAttributionTutorial) PlatformFace::Get().WriteDefaultManualKey(kActorPickManualKey);
        break;
      default:
        break;
    }
  };
}

void TutorialPlayItemForce::ExcuteResetTutorial(const DataAction& action) {
  // The group and the index are kept to see whether Play changed this item. A restart of the same
  // tutorial can leave both equal, but the state is then SET_STEP, and the last test keeps the new
  // run from being pushed on.
  const auto group = _tutorialDataGroup;
  const int index = _curStepIndex;
  _manager.Play(action.TargetKey_Int, action.ExtraValue0_int, false, false);
  // A tutorial of another type leaves this one as it was: the action ran
  // once, so the tutorial goes on with its next position instead of
  // starting the other tutorial again every pass.
  if (_tutorialDataGroup == group && _curStepIndex == index && _curState == TutorialState::EXCUTE_STEP)
    GoToStep(index + 1);
}

// The order of the tests counts: a finished step moves on even with its canvas off, a house item
// step goes no further than that, and the countdown runs only while the target's canvas is on.
void TutorialPlayItemForce::OnCheckInput(float deltaTime) {
  std::shared_ptr<DataAction> action = CurrentTutorialDataOrStop();
  if (!action) return;
  _tutorialArrow.UpdateArrowPosition();
  const TutorialOverlayHooks& overlay = _manager.Overlay();
  if (_isAutoPlay) {
    _autoPlayTime -= deltaTime;
    if (_autoPlayTime <= 0.0f) {
      _isAutoPlay = false;
      overlay.PlayTargetUIClickEvent();
      _checkInputStateParam.SetConditionFlag(false, TutorialCheckInputConditionFlag::ALL);
    }
  }
  if (_checkInputStateParam.IsCanNextState()) {
    // Type 4 acts here, when the step is done; FailStepCheckInput has no case for it.
    if (action->FailInputType == 4) Network::Tutorial::ReturnTutorialStart::Send(action->FailInputValue, 0, "");
    GoToStep(_curStepIndex + 1);
    return;
  }
  // A house item step has no target of its own: the land's node ends it.
  if (_houseItemStep) return;
  if (!_manager.TargetControl().IsCurrentCanvasEnabled()) {
    if (overlay.IsShown()) overlay.Hide();
    _checkInputStateParam.CheckCanvasTick += deltaTime;
    if (_checkInputStateParam.CheckCanvasTick > kCanvasOffLimit)
      ForceStop("Forced stop because Canvas of Target Object is not turned on");
    return;
  }
  // Starting over here makes the limit hold for one unbroken time off, not for the sum of short
  // ones.
  _checkInputStateParam.CheckCanvasTick = 0.0f;
  if (!overlay.IsShown()) overlay.Show();
  if (action->IsFailInputType()) UpdateFailCountdown(*action, deltaTime);
}

bool TutorialPlayItemForce::UpdateFailCountdown(const DataAction& action, float deltaTime) {
  TutorialCheckInputStateParam& p = _checkInputStateParam;
  p.WaitInputTimeOutDelta += deltaTime;
  if (p.WaitInputTimeOutDelta >= action.FailInputTimeout) {
    FailStepCheckInput();
    return true;
  }
  // The line shows whole seconds left: with a timeout of 5, a wait of 0.4 floors to 0 and shows 4,
  // a wait of 3.2 shows 1, and the last second shows 0. The floored value soon lies below the
  // running wait again, so the line is renewed in nearly every frame.
  if (p.WaitInputElapsedTime < p.WaitInputTimeOutDelta) {
    p.WaitInputElapsedTime = std::floor(p.WaitInputTimeOutDelta);
    const double left = static_cast<double>(action.FailInputTimeout) - (p.WaitInputElapsedTime + 1.0);
    const std::string text = CompositeFormat::Format("{0} ({1})", {p.WaitInputDescStrText, left});
    HudFace::Get().OpenTopMessage(text, 0.0f, 100);
  }
  return false;
}

// The callbacks are cut off first, so an end that the clean-up sets off finds an old number.
void TutorialPlayItemForce::OnStop() {
  EndHouseItemStep();
  StopDefault();
}
