/*
 * Builds a button for the top of the HUD and manages its looks: active or locked, selected, with a
 * notice mark, a count badge and a help bubble. Build assembles the parts under an inactive root,
 * and Awake connects the three buttons once they exist. Presses then run callbacks that the owner
 * supplies through the setters, some of which return the button for chaining. The remaining
 * methods switch parts on and off or change the count and texts.
 */
#include "ui/hud/menu/UITopButtonTemplate.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UIHUDQuickMenu.h"
#include "util/EngineEventExtensions.h"

UITopButtonTemplate* UITopButtonTemplate::Build(const std::string& name, engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {100, 100});
  root->SetActive(false);  // wakes with its parts in place
  auto* button = root->AddComponent<UITopButtonTemplate>();
  const engine::Vector2 size{100, 100};
  // The looks and marks are children of the action button, so that a press
  // on any of them reaches it; the lock button, a child too, takes presses
  // while its overlay shows.
  root->AddComponent<engine::Image>();
  // The action button sits on the root itself, which is why presses on its children can reach it.
  button->_actionBtn = root->AddComponent<engine::Button>();
  engine::SceneObject* active = UiParts::Rect(root->transform(), "Active", size);
  button->_active = active;
  button->_activeIcon = UiParts::Image(active->transform(), "ActiveIcon", {80, 80});
  engine::SceneObject* inactive = UiParts::Rect(root->transform(), "Inactive", size);
  button->_inative = inactive;
  button->_lockButton = UiParts::Button(inactive->transform(), "LockBtn", size);
  // The button starts unlocked; SetLockButtonActive swaps this side with the active one.
  inactive->SetActive(false);
  engine::SceneObject* selected = UiParts::Rect(root->transform(), "Selected", size);
  selected->AddComponent<engine::Image>();
  selected->SetActive(false);
  button->_selectedImage = selected;
  engine::SceneObject* notice = UiParts::Rect(root->transform(), "Notice", {20, 20});
  notice->AddComponent<engine::Image>();
  notice->SetActive(false);
  button->_noticeImage = notice;
  // Unlike the other marks the badge is not hidden here, as Awake sets it from the count.
  engine::SceneObject* badge = UiParts::Rect(root->transform(), "Count", {30, 30});
  // The label must be a direct child of the badge: ShowBadge finds the badge as the label's
  // parent.
  button->_countText = UiParts::Label(badge->transform(), "CountText", {30, 30});
  engine::SceneObject* help = UiParts::Rect(root->transform(), "HelpMessage", {240, 60});
  button->_helpMessage = help;
  button->_helpMessageText = UiParts::Label(help->transform(), "HelpMessageText", {200, 60});
  button->_helpMessgaeCloseBtn = UiParts::Button(help->transform(), "HelpMessageCloseBtn", {40, 40});
  help->SetActive(false);
  root->SetActive(true);
  return button;
}

void UITopButtonTemplate::Awake() {
  using Core::UI::ExtensionButton;
  EngineEventExtensions::AddListener(
      _helpMessgaeCloseBtn.Get(), [self = engine::Ref<UITopButtonTemplate>(this)] {
        if (self) self->ShowBubbleText(false, {});
      },
      UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(
      _actionBtn.Get(), [self = engine::Ref<UITopButtonTemplate>(this)] {
        if (self) self->OnClickAction();
      },
      UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(
      _lockButton.Get(), [self = engine::Ref<UITopButtonTemplate>(this)] {
        if (self) self->OnClickLock();
      },
      UISoundType::ButtonClick);
  // Follows the stored count instead of simply hiding the badge, so a count set before waking
  // keeps its badge.
  ShowBadge(_count > 0);
}

void UITopButtonTemplate::OnClickAction() {
  UI::HUD::Menu::UIHUDQuickMenu::CloseAll(false);
  // Works on a copy, since the callback may call SetOnClickActive or SetDisable and replace the
  // very function that is running.
  const std::function<void()> action = _isDisabel ? _onClickDisabel : _onClickActive;
  if (action) action();
}

void UITopButtonTemplate::OnClickLock() {
  // Passes on the condition text, so the owner can tell the player why the content is locked. The
  // quick menus are not closed here, unlike in OnClickAction.
  if (_onClickLock) _onClickLock(_contentConditionDesc);
}

UITopButtonTemplate* UITopButtonTemplate::SetOnClickActive(std::function<void()> action) {
  _onClickActive = std::move(action);
  return this;
}

UITopButtonTemplate* UITopButtonTemplate::SetOnClickLock(std::function<void(const std::string&)> action) {
  _onClickLock = std::move(action);
  return this;
}

void UITopButtonTemplate::ShowSelected(bool value) { UiParts::Show(_selectedImage, value); }

void UITopButtonTemplate::ShowNoticeIcon(bool value) { UiParts::Show(_noticeImage, value); }

// Switches the label's parent, so the badge goes together with its number.
void UITopButtonTemplate::ShowBadge(bool value) {
  if (engine::Text* label = _countText.Get())
    if (engine::Transform* badge = label->transform()->parent()) badge->sceneObject()->SetActive(value);
}

void UITopButtonTemplate::SetCountText(int count, bool isLimitType) {
  engine::Text* label = _countText.Get();
  if (!label) return;
  label->sceneObject()->SetActive(true);
  // A count below 1 gives an empty text instead of "0" or a negative number.
  label->SetText(count >= 1 ? std::to_string(count) : std::string());
  // For a limit count the badge follows too: 0 hides it and 3 shows it. Otherwise the badge stays
  // as the caller left it.
  if (isLimitType) ShowBadge(count > 0);
}

void UITopButtonTemplate::SetIntegratedAlarmCountText(int count) {
  _count = count;
  ShowBadge(count > 0);
  // Passes false because the badge has just been set from the same count.
  SetCountText(count, false);
}

void UITopButtonTemplate::ShowBubbleText(bool value, const std::string& message) {
  UiParts::Show(_helpMessage, value);
  // Hiding ignores the message and leaves the old text in the label; the next showing overwrites
  // it.
  if (!value) return;
  if (engine::Text* label = _helpMessageText.Get()) label->SetText(message);
}

void UITopButtonTemplate::SetLockButtonActive(bool isActive) {
  // The two sides are switched as a pair, so the lock overlay and the normal look do not appear
  // together.
  UiParts::Show(_inative, isActive);
  UiParts::Show(_active, !isActive);
}

// A disabled button still takes presses: OnClickAction runs onClick in place of the active
// callback, for example to explain the reason. Each call replaces the earlier onClick, and an
// empty one leaves the press without an action of its own.
UITopButtonTemplate* UITopButtonTemplate::SetDisable(bool isDisabel, std::function<void()> onClick) {
  _isDisabel = isDisabel;
  _onClickDisabel = std::move(onClick);
  engine::Button* button = _actionBtn.Get();
  if (engine::Image* icon = _activeIcon.Get(); icon && button)
    icon->SetColor(isDisabel ? button->colors().disabledColor : button->colors().normalColor);
  return this;
}

// Reads the interactable flag, which SetDisable does not touch, so a button disabled there can
// still report true. Without a button the answer is false.
bool UITopButtonTemplate::IsButtonEnable() const {
  const engine::Button* button = _actionBtn.Get();
  return button && button->interactable();
}

void UITopButtonTemplate::SetButtonInteractable(bool value) {
  if (engine::Button* button = _actionBtn.Get()) button->SetInteractable(value);
}
