/*
 * Shows one message line with an optional button and ends it through a fade routine. Set clears
 * what an earlier use left, stores the duration and starts the root fade. SetButton has to come
 * after Set, because Set hides the button and drops its action, and the button's fade reuses the
 * stored duration. OnDisable stops both fades and then runs the close action.
 */
#include "ui/hud/menu/UIMessageItem.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/MessageFade.h"
#include "ui/hud/menu/UIMessageTweens.h"
#include "ui/framework/tween/TweenerScale.h"
#include "util/EngineEventExtensions.h"

namespace UI::Message {

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void UIMessageItem::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* line = root.AddComponent<UIMessageItem>();
  line->_canvasGroupRoot = root.AddComponent<engine::CanvasGroup>();
  line->_tweenScaleRoot = UIMessageTweens::AddScale(root, {0.9f, 0.9f, 1.0f}, 0.15f);
  line->_richTextLabelMessage = UiParts::RichLabel(root.transform(), "Message");
  engine::SceneObject* group = UiParts::Rect(root.transform(), "ButtonGroup");
  line->_sceneObjectButtonGroup = group;
  line->_canvasGroupButton = group->AddComponent<engine::CanvasGroup>();
  line->_tweenScaleButton = UIMessageTweens::AddScale(*group, {0.9f, 0.9f, 1.0f}, 0.15f);
  engine::SceneObject* move = UiParts::Rect(group->transform(), "MoveButton");
  move->AddComponent<engine::Image>();
  line->_buttonMove = move->AddComponent<engine::Button>();
  line->_richTextLabelButtonTitle = UiParts::RichLabel(move->transform(), "Title");
  group->SetActive(false);
  root.SetActive(wasActive);
}

void UIMessageItem::Start() { StartRoutine(MarkLayoutAtEndOfFrame()); }

engine::Routine UIMessageItem::MarkLayoutAtEndOfFrame() {
  // By the end of the frame a text set earlier in it is in the label. The label is looked up after
  // the wait because it may be gone by then.
  co_await engine::EndOfFrame();
  if (engine::RichTextLabel* label = _richTextLabelMessage.Get())
    engine::LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<engine::RectTransform*>(label->transform()));
}

UIMessageItem* UIMessageItem::Set(const std::string& message, float duration) {
  ResetButtons();
  // Stored before StartFade, which starts the fade with this value.
  _duration = duration;
  if (engine::RichTextLabel* label = _richTextLabelMessage.Get()) label->SetText(message);
  UIMessageTweens::Restart(_tweenScaleRoot.Get());
  StartFade(_rootFade, _canvasGroupRoot.Get());
  return this;
}

void UIMessageItem::ResetButtons() {
  if (engine::SceneObject* group = _sceneObjectButtonGroup.Get()) group->SetActive(false);
  if (engine::Button* button = _buttonMove.Get()) {
    // A reused line must not keep the click listener or the action of its previous message.
    Core::UI::ExtensionButton::RemoveAllOnClick(button);
    button->sceneObject()->SetActive(false);
  }
  if (engine::RichTextLabel* title = _richTextLabelButtonTitle.Get()) title->SetText({});
  _onPositiveAction = nullptr;
}

UIMessageItem* UIMessageItem::SetButton(int buttonType, const std::string& title, std::function<void()> onClickEvent) {
  engine::SceneObject* group = _sceneObjectButtonGroup.Get();
  if (!group) return this;
  // The action is kept before the type is checked, so a type other than kButtonMove stores it but
  // shows nothing.
  _onPositiveAction = std::move(onClickEvent);
  if (buttonType != kButtonMove) return this;
  engine::Button* button = _buttonMove.Get();
  if (!_onPositiveAction || !button) return this;
  group->SetActive(true);
  button->sceneObject()->SetActive(true);
  // Clearing first keeps a second call from stacking listeners, which would run the action twice
  // for one click. The new listener reads _onPositiveAction at click time, so it runs whichever
  // action is held then.
  Core::UI::ExtensionButton::RemoveAllOnClick(button);
  engine::Ref<UIMessageItem> self(this);
  EngineEventExtensions::AddListener(
      button, [self] {
        if (self && self->_onPositiveAction) self->_onPositiveAction();
      },
      UISoundType::ButtonClick);
  // An empty title leaves the label as it is, which is blank after Set.
  if (!title.empty())
    if (engine::RichTextLabel* label = _richTextLabelButtonTitle.Get()) label->SetText(title);
  if (group->activeInHierarchy()) {
    UIMessageTweens::Restart(_tweenScaleButton.Get());
    StartFade(_buttonFade, _canvasGroupButton.Get());
  }
  return this;
}

UIMessageItem* UIMessageItem::SetOnClose(std::function<void()> onClose) {
  if (onClose) _onClose = std::move(onClose);
  return this;
}

void UIMessageItem::StartFade(engine::RoutineHandle& handle, engine::CanvasGroup* target) {
  // The old fade is stopped even when no new one can start, so a handle has at most one fade
  // running.
  if (handle.IsRunning()) StopRoutine(handle);
  if (!target || !sceneObject()->activeInHierarchy()) return;
  handle = StartRoutine(MessageFade::Run(engine::Ref<engine::CanvasGroup>(target), _duration, kFadeSeconds, this));
}

void UIMessageItem::OnDisable() {
  if (_rootFade.IsRunning()) StopRoutine(_rootFade);
  if (_buttonFade.IsRunning()) StopRoutine(_buttonFade);
  // Once: a pooled line opened again for another caller starts without it.
  std::function<void()> onClose = std::move(_onClose);
  // A moved-from std::function has no guaranteed state, so the member is cleared by hand. The
  // action runs last and from a local, so it can set a new close action without this method wiping
  // it.
  _onClose = nullptr;
  if (onClose) onClose();
}

}  // namespace UI::Message
