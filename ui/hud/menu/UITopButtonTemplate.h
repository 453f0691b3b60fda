#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// A button of the HUD's top menus: its action, the lock overlay with the
// content's opening condition, the red dot, the count badge, the help
// bubble and the selected and disabled looks. Every press first closes the
// open quick menus.
class UITopButtonTemplate : public engine::Behaviour {
 public:

  // A button object named `name` under `parent`, with all its parts.
  static UITopButtonTemplate* Build(const std::string& name, engine::Transform* parent);

  UITopButtonTemplate* SetOnClickActive(std::function<void()> action);
  UITopButtonTemplate* SetOnClickLock(std::function<void(const std::string&)> action);
  void ShowSelected(bool value);
  void ShowNoticeIcon(bool value);
  void SetCountText(int count, bool isLimitType);
  void SetIntegratedAlarmCountText(int count);
  void ShowBubbleText(bool value, const std::string& message);
  void SetLockDescText(const std::string& desc) { _contentConditionDesc = desc; }
  void SetLockButtonActive(bool isActive);
  // A disabled button keeps reacting to presses, with `onClick`.
  UITopButtonTemplate* SetDisable(bool isDisabel, std::function<void()> onClick);
  bool IsButtonEnable() const;
  void SetButtonInteractable(bool value);

  engine::Ref<engine::SceneObject> _active;
  engine::Ref<engine::SceneObject> _inative;
  engine::Ref<engine::SceneObject> _noticeImage;
  engine::Ref<engine::Text> _countText;
  engine::Ref<engine::SceneObject> _helpMessage;
  engine::Ref<engine::Button> _helpMessgaeCloseBtn;
  engine::Ref<engine::Text> _helpMessageText;
  engine::Ref<engine::Button> _actionBtn;
  engine::Ref<engine::SceneObject> _selectedImage;
  engine::Ref<engine::Button> _lockButton;
  engine::Ref<engine::Image> _activeIcon;
  std::string _contentConditionDesc;
  bool _isDisabel = false;
  int _count = 0;

 protected:
  void Awake() override;

 private:
  void OnClickAction();
  void OnClickLock();
  void ShowBadge(bool value);

  std::function<void()> _onClickActive;
  std::function<void()> _onClickDisabel;
  std::function<void(const std::string&)> _onClickLock;
};
