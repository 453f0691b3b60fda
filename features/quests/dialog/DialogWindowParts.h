#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class ScrollRect;
class SceneObject;
class TextBase;
}  // namespace engine
class UIQuestPreviewRewardPanel;

// The parts of a dialog window and what the window does with them; both
// dialog windows keep one and forward their operations to it. Presses of
// next and skip within 0.2 s of the button's appearance or of its last
// press are dropped. Main thread only.
class DialogWindowParts {
 public:
  static constexpr float kBtnSkipTime = 0.2f;
  static constexpr const char* kAutoNextSaveKey = "auto_next_save_key";
  static constexpr const char* kConfirmSound = "event:/se2d/quest/quest_confirm";

  // Builds the window's children under `root` and fills the references.
  void Build(engine::SceneObject& root);

  bool _isShowAnimation = false;
  engine::Ref<engine::SceneObject> _window;
  engine::Ref<engine::SceneObject> _dialogRoot;
  engine::Ref<engine::SceneObject> _dialogShowPos;
  engine::Ref<engine::TextBase> _nickNameText;
  engine::Ref<engine::TextBase> _dialogText;
  engine::Ref<engine::ScrollRect> _dialogScrollRect;
  engine::Ref<engine::Button> _buttonSkip;
  engine::Ref<engine::Button> _buttonNext;
  engine::Ref<engine::Button> _buttonImmediatelyShowText;
  engine::Ref<engine::Button> _questAcceptBtn;
  engine::Ref<engine::Button> _questFinishBtn;
  engine::Ref<engine::TextBase> _questAcceptBtnTitleText;
  engine::Ref<engine::TextBase> _questFinishBtnTitleText;
  engine::Ref<UIQuestPreviewRewardPanel> _uiQuestRewardPanel;
  engine::Ref<engine::Button> _buttonStop;
  engine::Ref<engine::Button> _autoNextSetButton;
  engine::Ref<engine::TextBase> _autoNextToggleTitleText;
  engine::Ref<engine::SceneObject> _autoNextOn;
  engine::Ref<engine::SceneObject> _autoNextOff;

  std::function<void()> _onQuestAcceptEvent, _onQuestFinishEvent, _onSkipEvent, _onNextEvent,
      _onImmediatelyShowTextEvent;

  // The window's creation and first run.
  void OnCreate();
  void OnFirstRun();

  void Hide();
  // Shows the window (after Reset); the caller closed the other dialogs.
  void Show();
  bool IsShow() const;
  void Reset();
  void SetHideDialogText(bool value);
  void SetInteractableQuestFinishBtn(bool value);
  void PlayShowAnimation(float duration, std::function<void()> onComplete);
  void SetNickName(const std::string& name);
  void ShowQuestAcceptBtn(bool value);
  void ShowQuestFinishBtn(bool value);
  void ShowButtonImmediatelyText(bool value);
  void ShowButtonSkip(bool value);
  void ShowButtonNext(bool value);
  void SetDialogText(const std::string& str, bool verticalNormalizedPosZero);
  void SetVerticalNormalizedPosition(float value);
  void DoClickSpaceKey();
  void SetAutoNextToggle(bool isShow);

  void OnClickBtnNext();
  void OnClickBtnSkip();
  void OnClickAccept();
  void OnClickFinish();
  void OnClickShowAll();
  void OnClickAutoNext();

  const std::string& Text() const;

 private:
  static float Now();
  void SetInitPosDialogRoot();
  void ShowAutoNextMark(bool on);

  bool _isHideDialogText = true;
  float _skipStartupTime = 0.0f;
  float _nextStartupTime = 0.0f;
  engine::TweenHandle _slide;
};
