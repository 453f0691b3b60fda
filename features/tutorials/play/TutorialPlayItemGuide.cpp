/*
 * Plays a guide by state: the condition state waits for the open delay and any housing edit, then
 * the execute state runs Pass on a timer. Pass tests the actions against the taps recorded on the
 * target control's targets, so progress is worked out afresh instead of advanced by an index.
 * ResetTaps and ShowTargets read the _currentStep it leaves behind and so run after its loop.
 * FollowQuest comes last and can stop the guide.
 */
#include "features/tutorials/play/TutorialPlayItemGuide.h"

#include <algorithm>
#include <cstdlib>

#include "features/tutorials/play/MirelTutorialManager.h"
#include "services/HudFace.h"
#include "services/QuestsFace.h"

using Data::Tutorial::DataAction;

void TutorialPlayItemGuide::OnReset() { ResetPresentation(); }

void TutorialPlayItemGuide::OnSetStep() {
  // When SetStepDefault returns false, neither the state change nor the event below happens.
  if (!SetStepDefault(false)) return;
  ChangeState(TutorialState::CHECK_CONDITION_STEP);
  RaiseTutorialEvent(TutorialState::SET_STEP);
}

void TutorialPlayItemGuide::OnCheckConditionStep(float deltaTime) {
  std::shared_ptr<DataAction> action = CurrentTutorialData();
  TutorialCheckConditionStateParam& p = _checkConditionStateParam;
  if (p.WaitOpenDelay(deltaTime)) return;
  p._checkDuration -= deltaTime;
  // While the action waits for a housing edit the guide stays in this state, and it is
  // force-stopped once _checkDuration is used up.
  if (action && WaitsForHousingEdit(*action)) {
    if (p._checkDuration <= 0.0f) ForceStop("[TUTORIAL] TutorialPlayItemGuide: the current capsule is missing");
    return;
  }
  p._findTargetTermTick -= deltaTime;
  if (p._findTargetTermTick > 0.0f) return;
  p._findTargetTermTick = 0.0f;
  _manager.Overlay().Show();
  ChangeState(_targetState);
  // Cleared after ChangeState has received the value; the other order would switch to NONE.
  _targetState = TutorialState::NONE;
}

void TutorialPlayItemGuide::OnExcuteStep(float deltaTime) {
  _excuteStepTick += deltaTime;
  _excuteStepTermTick -= deltaTime;
  if (_excuteStepTermTick > 0.0f) return;
  _excuteStepTermTick = kDefaultTerm;
  _manager.Overlay().SetUntouchable(false);
  Pass();
}

// An action without checks qualifies at once. Otherwise each entry names a step, negative for a
// reversed check: {1, -2} needs one target of step 1 and one of step 2, both meeting their
// condition.
bool TutorialPlayItemGuide::Qualifies(const std::shared_ptr<DataAction>& action) {
  if (action->CheckStep.empty()) return true;
  MirelTutorialTargetControl& control = _manager.TargetControl();
  Targets gathered;
  for (int entry : action->CheckStep) {
    const bool reversed = entry < 0;
    for (const auto& checked : _tutorialDataGroup->GetByStep(std::abs(entry))) {
      std::shared_ptr<TutorialTargetItem> target = control.GetTarget(checked);
      if (!target && reversed) {
        // A missing target of a reversed check counts as not tapped.
        target = _reversCheckTempData;
        // The placeholder is a single shared object, set up again on each use. Two missing
        // reversed targets push it twice, which keeps the count compared below right.
        target->Clear();
        target->Initialize(action, nullptr);
      }
      if (!target) continue;
      // Targets outlive a pass, so the flag is rewritten here and a value left by another action's
      // check does not carry over.
      target->IsReverseCheck = reversed;
      gathered.push_back(target);
    }
  }
  // A missing target of a plain check was skipped above and fails here: {1, -2} without a target
  // for step 1 gathers one target against two entries.
  if (gathered.size() != action->CheckStep.size()) return false;
  return std::all_of(gathered.begin(), gathered.end(), [](const auto& t) { return IsCheckCondition(*t); });
}

bool TutorialPlayItemGuide::Pass() {
  if (!_tutorialDataGroup) return false;
  const TutorialOverlayHooks& overlay = _manager.Overlay();
  MirelTutorialTargetControl& control = _manager.TargetControl();
  Targets shown;
  const int previousStep = _currentStep;
  _currentStep = -1;
  int highestStep = -1;
  for (const auto& action : _tutorialDataGroup->Actions()) {
    const bool qualifies = Qualifies(action);
    // Counted before the result is used, so steps that do not qualify still widen the range given
    // to ResetTaps.
    highestStep = std::max(highestStep, action->Step);
    if (!qualifies) continue;
    if (action->ActionType == "quit_tutorial") {
      QuitToQuest();
      return false;
    }
    if (action->ActionType == "play_video") {
      std::shared_ptr<TutorialTargetItem> own = control.GetTarget(action);
      if (own && own->IsActive()) {
        if (!overlay.IsPlayingVideo()) overlay.PlayVideo(action->TargetKey_Str, own->Target());
      } else if (overlay.IsPlayingVideo()) {
        overlay.StopVideo();
      }
      // The step counts as reached even if its target is missing or inactive and the video was
      // stopped.
      _currentStep = action->Step;
    } else if (action->ActionType == "stop_video") {
      if (overlay.IsPlayingVideo()) overlay.StopVideo();
      _currentStep = action->Step;
    } else if (action->IsObjectInteraction()) {
      std::shared_ptr<TutorialTargetItem> own = control.GetTarget(action);
      // Here a missing or inactive target leaves the reached step as it was.
      if (!own || !own->IsActive()) continue;
      // Keeps the targets of one step: qualifying actions of steps 1, 1 and 2 fill it with two
      // targets, empty it, and leave the one of step 2.
      if (shown.empty() || shown.front()->DataAction()->Step != action->Step) shown.clear();
      shown.push_back(own);
      _currentStep = own->DataAction()->Step;
    }
  }
  if (_currentStep != -1) ResetTaps(highestStep);
  ShowTargets(shown, previousStep);
  FollowQuest();
  return IsPlaying();
}

void TutorialPlayItemGuide::ResetTaps(int highestStep) {
  MirelTutorialTargetControl& control = _manager.TargetControl();
  for (int step = _currentStep; step < highestStep; ++step) {
    for (const auto& action : _tutorialDataGroup->GetByStep(step)) {
      if (!action->IsResetClickCheck()) continue;
      if (std::shared_ptr<TutorialTargetItem> target = control.GetTarget(action)) target->IsOnClick = false;
    }
  }
}

void TutorialPlayItemGuide::ShowTargets(const Targets& shown, int previousStep) {
  const TutorialOverlayHooks& overlay = _manager.Overlay();
  // Open highlights are kept while the step stays the same, and all are closed when fewer targets
  // remain than are open, such as one target against two highlights.
  if (shown.empty() || _currentStep != previousStep || static_cast<int>(shown.size()) < overlay.OpenHighlightCount())
    overlay.CloseAllHighlights();
  std::shared_ptr<DataAction> started = CurrentTutorialData();
  const std::string side = started ? started->BubblePosition : std::string();
  for (const auto& target : shown) overlay.ShowGuideTarget(target, side, target->DataAction()->BubbleText);
}

void TutorialPlayItemGuide::QuitToQuest() {
  QuestsFace& quests = QuestsFace::Get();
  HudFace& hud = HudFace::Get();
  if (!_helpQuestId.empty() && quests.GetQuestState(_helpQuestId) && hud.HasCharacterInfoHud()) {
    quests.SetQuestHelping(_helpQuestId, false);
    hud.RefreshQuestAndPartyQuest();
  }
  Stop();
}

void TutorialPlayItemGuide::FollowQuest() {
  QuestsFace& quests = QuestsFace::Get();
  std::optional<QuestsFace::QuestProgress> quest =
      _helpQuestId.empty() ? std::nullopt : quests.GetQuestState(_helpQuestId);
  if (!quest) {
    Stop();
    return;
  }
  const bool wasHelping = _isHelping;
  _isHelping = quests.IsQuestHelping(_helpQuestId).value_or(false);
  // Ending needs a change from helped to not helped, so a guide that has not yet seen the help
  // plays on.
  if (wasHelping && !_isHelping) {
    Stop();
    return;
  }
  if (quest->status == MirelFastBtnQuest::COMPLETABLE) {
    Stop();
    return;
  }
  HudFace& hud = HudFace::Get();
  // While the block is hidden nothing is written and a later pass tries again. A flag set here
  // reaches _isHelping on the next pass.
  if (!_isHelping && hud.HasQuestAndPartyHud()) {
    // The guide leads the quest's help: a guide of type option 0 helps it.
    quests.SetQuestHelping(_helpQuestId, _tutorialDataGroup && _tutorialDataGroup->TypeOption == 0);
    hud.RefreshQuestAndPartyQuest();
  }
}

// Input needs no handling here, since Pass reads the taps from the targets.
void TutorialPlayItemGuide::OnCheckInput(float /*deltaTime*/) {}

void TutorialPlayItemGuide::OnStop() { StopDefault(); }
