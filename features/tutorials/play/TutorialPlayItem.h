#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "features/tutorials/data/DataActionGroup.h"
#include "features/tutorials/play/MirelTutorialArrow.h"
#include "features/tutorials/play/TutorialCheckConditionStateParam.h"
#include "features/tutorials/play/TutorialCheckInputStateParam.h"
#include "features/tutorials/play/TutorialState.h"
#include "features/tutorials/targets/TutorialTargetItem.h"

class MirelTutorialManager;

// The step machine that plays one tutorial: the group's actions walked one
// position at a time through SET_STEP, CHECK_CONDITION_STEP, EXCUTE_STEP and
// CHECK_INPUT, until STOP. The base owns the state, the step index, the
// timers, the start and finish reports, the fail rules and the stop path;
// the forced, guide and simple-guide items do each state's work.
class TutorialPlayItem {
 public:
  using GroupCallback = std::function<void(const Data::Tutorial::DataActionGroup&)>;
  using StateListener = std::function<void(int tutorialKey, TutorialState state)>;

  TutorialPlayItem(MirelTutorialManager& manager, GroupCallback onStartEvent, GroupCallback onStopEvent);
  virtual ~TutorialPlayItem() = default;
  TutorialPlayItem(const TutorialPlayItem&) = delete;
  TutorialPlayItem& operator=(const TutorialPlayItem&) = delete;

  // Starts the group at the step (-1: its first action's step). Outside the
  // play scene or without the tutorial canvas nothing starts and the item
  // keeps no key.
  void Play(std::shared_ptr<Data::Tutorial::DataActionGroup> tutorialDataGroup, int step_number, bool isTestMode);
  // One frame: each state's handler in turn, so one frame may pass several.
  void ManualUpdate(float deltaTime);
  void ChangeState(TutorialState state);
  void Stop();
  void ForceStop(const std::string& errorMsg);
  void Pause();
  void Resume();
  void ForceSetStep(int playStep);

  bool IsPlaying() const { return _curState != TutorialState::NONE; }
  bool IsTutorialPlayingByKey(int key) const { return key == _tutorialKey; }
  int TutorialKey() const { return _tutorialKey; }
  TutorialState CurState() const { return _curState; }
  const std::shared_ptr<Data::Tutorial::DataActionGroup>& TutorialDataGroup() const { return _tutorialDataGroup; }
  std::shared_ptr<Data::Tutorial::DataAction> CurrentTutorialData() const;
  // The current step's action; none, with the item asked to stop, when the
  // step has none.
  std::shared_ptr<Data::Tutorial::DataAction> CurrentTutorialDataOrStop();
  int CurStepIndex() const { return _curStepIndex; }
  bool IsLastStep() const;

  int AddTutorialEvent(StateListener listener);
  void RemoveTutorialEvent(int handle);
  void SetCheckInputConditionFlag(bool value, TutorialCheckInputConditionFlag flag);
  const TutorialCheckInputStateParam& CheckInputStateParam() const { return _checkInputStateParam; }
  // A tap on the overlay's focus area: the target's own tap plays, then
  // CLICK is cleared.
  void OnClickTargetEvent();
  void FailStepCheckInput();
  // 0: start report, 1: finish report.
  void UIInteractionPushFromTutorial(int event_type, int tutorial_key);
  // Whether a gathered target satisfies its check.
  static bool IsCheckCondition(const TutorialTargetItem& item);
  void Reset();

  // Called after the stop handling when set.
  std::function<void(TutorialPlayItem&)> OnStopEvent;

  static constexpr float kDefaultTerm = 0.3f;
  // The attribution write types of a tutorial's start and finish.
  static constexpr int kWriteTypeStartTutorial = 13;
  static constexpr int kWriteTypeFinishTutorial = 14;

 protected:
  virtual void OnReset() = 0;
  virtual void OnSetStep() = 0;
  virtual void OnCheckConditionStep(float deltaTime) = 0;
  virtual void OnExcuteStep(float deltaTime) = 0;
  virtual void OnCheckInput(float deltaTime) = 0;
  virtual void OnStop() = 0;

  // Whether Play sends the start report (the simple guide sends none).
  virtual bool SendsReports() const { return true; }
  // Calls the state listeners.
  void RaiseTutorialEvent(TutorialState state);
  // Moves to the step index and sets it up.
  void GoToStep(int index);
  // The common reset of the forced and guide items (registry, overlay,
  // arrow, highlights, bubble).
  void ResetPresentation();
  // The common stop handling of the forced and guide items.
  void StopDefault();
  // The common step set-up of the forced and guide items; false when the
  // item stopped or skipped.
  bool SetStepDefault(bool skipUnknownTypes);
  // A housing camera step waits while the land has no current capsule view
  // or no edited object.
  static bool WaitsForHousingEdit(const Data::Tutorial::DataAction& action);
  // Formats the not-found message of the current action.
  std::string FailFindMessage(const std::string& itemName) const;
  // The current action's target was not found in time: the tutorial ends
  // with the message logged, the error line shown and the message in a box.
  void FailFindTarget(const std::string& itemName);

  MirelTutorialManager& _manager;
  std::shared_ptr<Data::Tutorial::DataActionGroup> _tutorialDataGroup;
  int _tutorialKey = 0;
  int _curStepIndex = 0;
  TutorialState _curState = TutorialState::NONE;
  TutorialState _prevState = TutorialState::NONE;
  TutorialState _targetState = TutorialState::NONE;
  TutorialCheckConditionStateParam _checkConditionStateParam;
  TutorialCheckInputStateParam _checkInputStateParam;
  float _excuteStepTick = 0.0f;
  float _excuteStepTermTick = 0.0f;
  bool _isAutoPlay = false;
  float _autoPlayTime = 0.0f;
  std::string _helpQuestId;
  bool _isHelping = false;
  std::shared_ptr<TutorialTargetItem> _reversCheckTempData;
  bool _isTestMode = false;
  MirelTutorialArrow _tutorialArrow;

 private:
  GroupCallback _onStartEvent;
  GroupCallback _onStopEvent;
  std::map<int, StateListener> _onTutorialEvent;
  int _nextListener = 1;
};
