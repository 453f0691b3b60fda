#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/TutorialsFace.h"

namespace engine {
class Animator;
class Button;
class Image;
class SceneObject;
class Transform;
}  // namespace engine

namespace Core::UI {
template <class T>
class BaseUIView;
}

namespace Data::RewardItem {
class TargetRewardItem;
}

class UICommonSkipButton;

// The steps a reward presentation window runs through: an opening
// directing, then for each presented reward an appear directing and a show,
// then a result. The directings' ends and the window's buttons drive the
// steps: the touch (next reward), the skip (the running directing or step)
// and the hold-to-skip-all, which passes over every reward below the high
// grade. It also keeps what such a window does alike around the steps: all
// input blocked from its creation until 1.5 seconds after the result opens,
// the OK button's confirm delay, the game camera's layers during the
// directings, and the reward target's updates while it is shown.
//
// A window derives from it beside its view base and answers the hooks with
// its own parts: what each reward shows, what the show and the result are.
class RewardStepRunner {
 public:
  enum class Step { Opening = 0, Appear = 1, Show = 2, Result = 3 };
  enum class Stage { CutScene = 0, Show = 1, Result = 2 };

  static constexpr float kResultUnblockDelay = 1.5f;

  // Set in the template.
  engine::Ref<engine::Image> _imageBackground;
  engine::Ref<engine::SceneObject> _sceneObjectRoot;
  engine::Ref<engine::SceneObject> _directingRoot;
  engine::Ref<engine::Animator> _resultRootAnimator;
  engine::Ref<engine::Button> _buttonOk;
  engine::Ref<engine::Transform> _tooltipAnchor;
  engine::Ref<engine::Image> _imageScreenCover;
  engine::Ref<UICommonSkipButton> _skipButton;

  void OnClickSkip();
  void OnClickAllSkip();
  virtual void OnClickOkButton() = 0;
  void Hide();

  bool IsAllSkip() const { return _isAllSkip; }
  int HighGrade() const { return _HighGrade; }
  int DirectingHandle() const { return _directingUI; }

 protected:
  RewardStepRunner(const char* tag, DirectingView view, const char* appearContext);
  RewardStepRunner(const RewardStepRunner&) = delete;
  RewardStepRunner& operator=(const RewardStepRunner&) = delete;
  virtual ~RewardStepRunner() = default;

  // ---- the window's hooks ----
  virtual Core::UI::BaseUIView<void>& StepView() = 0;
  // Once, on the first show or the first entry.
  virtual void InitControl() = 0;
  virtual void UpdateRewardData(Data::RewardItem::TargetRewardItem& target) = 0;
  // How many rewards take an appear and a show.
  virtual int StepCount() const = 0;
  virtual bool IsHighGrade(int index) const = 0;
  // A window that shows one reward alone and closes, without a result.
  virtual bool IsSingleShow() const = 0;
  // The single show has passed its reward.
  virtual void FinishSingleShow() = 0;
  // Sets up the show of the reward at the index before its appear directing.
  virtual void PrepareAppear(int index) = 0;
  virtual void OnAppearLoaded(const std::string& context, engine::SceneObject* loaded) = 0;
  virtual void EnterShow() = 0;
  virtual void EnterResult() = 0;
  virtual engine::SceneObject* ShowRoot() const = 0;
  // 1.5 seconds after the result opens, just before the input unblocks.
  virtual void OnResultSettled() {}

  // ---- for the window ----
  // The first-show part of the window's controls; false when done before.
  bool InitSteps();
  void WireButtons(engine::Button* next, const char* clickSound);
  void AwakeSteps();
  void StartSteps();
  void EnterScreen();
  void LeaveScreen();
  void DestroySteps();

  DirectingData MakeDirecting(const std::string& path, bool useTouch, int rarity, const std::string& context,
                              bool showSkipText) const;
  void PrepareDirectings(const Data::RewardItem::TargetRewardItem& target, const std::string& openingContext);
  void SetStep(Step step);
  Step CurStep() const { return _curState; }
  void SetStage(Stage stage);
  Stage CurStage() const { return _background; }
  // The next reward's appear.
  void Advance();
  // The result's confirm delay, the input unblock and the cover.
  void StartResultTimers();
  void SetCameraLayers(const std::vector<std::string>& layers);
  void RevertCameraLayers();
  void SetScreenCover(bool shown);
  void SetSkipButtonShown(bool shown);
  // Hides the running directing without letting its end drive the steps.
  void DropDirecting();
  // Of the descendants of `parent` (inactive ones too) whose name holds
  // `family`, only the one named `wanted` shows.
  static void ShowOnlyNamed(engine::Transform& parent, const std::string& family, const std::string& wanted);

  std::function<void()> _OnCloseEvent;
  DirectingData _openingDirectData;
  DirectingData _appearDirectingData;
  bool _isDestroy = false;
  bool _isAllSkip = false;
  int _HighGrade = 5;
  int _curIndex = 0;

 private:
  engine::Routine FirstFrame();
  void EnterAppear();
  void OpenDirecting(const DirectingData& data);
  void OnAnimationEnd(const std::string& context);
  void ReceiveRewardData(Data::RewardItem::TargetRewardItem& target) { UpdateRewardData(target); }
  engine::Routine ResultUnblock();
  void StopConfirmDelay();

  const char* _tag;
  DirectingView _directingView;
  std::string _appearContext;
  bool _isInit = false;
  bool _buttonsBound = false;
  bool _subscribed = false;
  bool _cameraLayerSet = false;
  Step _curState = Step::Opening;
  Stage _background = Stage::CutScene;
  int _directingUI = 0;
  // Counts directings opened and dropped, so that only the current one's
  // callbacks drive the steps.
  int _directingSerial = 0;
  std::string _directingContext;
  std::string _buttonHash;
  engine::RoutineHandle _resultRoutine;
};
