/*
 * Shows one message and fades it out through a single routine handle, _fade. Set writes the text,
 * replaces a fade still running and starts a new one; Stop, which the close button reaches through
 * the listener added in Awake, ends the fade and closes the view at once.
 */
#include "ui/hud/menu/UIMessageProgress.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/MessageFade.h"
#include "util/EngineEventExtensions.h"

namespace UI::Message {

void UIMessageProgress::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Inactive while the parts are attached, so that Awake finds _buttonClose set when the root is
  // switched on.
  root.SetActive(false);
  auto* view = root.AddComponent<UIMessageProgress>();
  view->_canvasGroupRoot = root.AddComponent<engine::CanvasGroup>();
  view->_richTextLabelMessage =
      UiParts::RichLabel(root.transform(), "Message");
  engine::SceneObject* close = UiParts::Rect(root.transform(), "Close");
  close->AddComponent<engine::Image>();
  view->_buttonClose = close->AddComponent<engine::Button>();
  root.SetActive(wasActive);
}

void UIMessageProgress::Awake() {
  EngineEventExtensions::AddListener(
      _buttonClose.Get(),
      [self = engine::Ref<UIMessageProgress>(this)] {
        if (self) self->Stop();
      },
      UISoundType::ButtonClick);
}

void UIMessageProgress::Set(const std::string& message, float duration) {
  if (engine::RichTextLabel* label = _richTextLabelMessage.Get()) label->SetText(message);
  // Stopped first, so the old fade can't keep changing the same canvas group; an inactive view
  // gets the new text but neither sound nor fade.
  if (_fade.IsRunning()) StopRoutine(_fade);
  if (!sceneObject()->activeInHierarchy()) return;
  EngineEventExtensions::Play(UISoundType::MessageTopSub);
  _fade = StartRoutine(MessageFade::Run(_canvasGroupRoot, duration, 1.0f, this));
}

void UIMessageProgress::Stop() {
  if (_fade.IsRunning()) StopRoutine(_fade);
  Close();
}

}  // namespace UI::Message
