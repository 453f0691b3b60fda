#pragma once

#include <functional>
#include <string>

class UIQuestPreviewRewardPanel;
namespace engine {
class SceneObject;
}

// A dialog window as the dialog player drives it: the speaker's name, the
// page text, the buttons next, skip, show-all, accept and finish, the quest
// reward preview and the auto-advance toggle.
class IUIGameDialogBase {
 public:
  virtual ~IUIGameDialogBase() = default;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual bool IsShow() const = 0;
  virtual void Reset() = 0;
  virtual void SetHideDialogText(bool value) = 0;
  virtual void SetInteractableQuestFinishBtn(bool value) = 0;
  virtual void PlayShowAnimation(float duration, std::function<void()> onComplete) = 0;
  virtual void SetNickName(const std::string& name) = 0;
  virtual void ShowQuestAcceptBtn(bool value) = 0;
  virtual void ShowQuestFinishBtn(bool value) = 0;
  virtual void ShowButtonImmediatelyText(bool value) = 0;
  virtual void ShowButtonSkip(bool value) = 0;
  virtual void ShowButtonNext(bool value) = 0;
  virtual void SetDialogText(const std::string& str, bool verticalNormalizedPosZero) = 0;
  virtual void SetVerticalNormalizedPosition(float value) = 0;
  // The quest reward preview panel (none in a window without one).
  virtual UIQuestPreviewRewardPanel* GetQuestRewardPanel() = 0;
  virtual void DoClickSpaceKey() = 0;
  virtual void SetAutoNextToggle(bool isShow) = 0;
  // The scene object of the window.
  virtual engine::SceneObject* WindowObject() = 0;
};
