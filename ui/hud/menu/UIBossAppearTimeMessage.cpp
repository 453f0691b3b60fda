/*
 * Shows one timed line of text with a scale-in and a fade. Set may be called repeatedly on the
 * same view, and the close action runs from OnDisable, however the view came to be disabled.
 */
#include "ui/hud/menu/UIBossAppearTimeMessage.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/MessageFade.h"
#include "ui/hud/menu/UIMessageTweens.h"
#include "ui/framework/tween/TweenerScale.h"

namespace UI::Message {

void UIBossAppearTimeMessage::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* view = root.AddComponent<UIBossAppearTimeMessage>();
  view->_canvasGroupRoot = root.AddComponent<engine::CanvasGroup>();
  view->_tweenScaleRoot = UIMessageTweens::AddScale(root, {0.9f, 0.9f, 1.0f}, 0.15f);
  view->_richTextLabelMessage =
      UiParts::RichLabel(root.transform(), "Message");
  root.SetActive(wasActive);
}

UIBossAppearTimeMessage* UIBossAppearTimeMessage::Set(const std::string& message, float duration) {
  if (engine::RichTextLabel* label = _richTextLabelMessage.Get()) label->SetText(message);
  UIMessageTweens::Restart(_tweenScaleRoot.Get());
  // The old fade has to stop first, or two routines would drive the same canvas group. A new one
  // starts only while the object is active in the hierarchy.
  if (_fade.IsRunning()) StopRoutine(_fade);
  if (sceneObject()->activeInHierarchy()) _fade = StartRoutine(MessageFade::Run(_canvasGroupRoot, duration, 0.5f, this));
  return this;
}

UIBossAppearTimeMessage* UIBossAppearTimeMessage::SetOnClose(std::function<void()> onClose) {
  if (onClose) _onClose = std::move(onClose);
  return this;
}

void UIBossAppearTimeMessage::Start() { StartRoutine(RelayoutLabel()); }

engine::Routine UIBossAppearTimeMessage::RelayoutLabel() {
  co_await engine::EndOfFrame();
  if (engine::RichTextLabel* label = _richTextLabelMessage.Get()) label->SetLayoutDirty();
}

void UIBossAppearTimeMessage::OnDisable() {
  if (_fade.IsRunning()) StopRoutine(_fade);
  // The action is moved out and the field cleared before the call, so an action that registers a
  // new one through SetOnClose does not have it wiped afterwards.
  std::function<void()> onClose = std::move(_onClose);
  _onClose = nullptr;
  if (onClose) onClose();
}

}  // namespace UI::Message
