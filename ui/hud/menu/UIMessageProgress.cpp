#include "ui/hud/menu/UIMessageProgress.h"

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/PlatformFace.h"
#include "ui/framework/ExtensionButton.h"

namespace UI::Message {

void UIMessageProgress::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* view = root.AddComponent<UIMessageProgress>();
  view->_canvasGroupRoot = root.AddComponent<engine::CanvasGroup>();
  view->_richTextLabelMessage =
      engine::SceneObject::CreateWith<engine::RectTransform>("Message", root.transform())->AddComponent<engine::RichTextLabel>();
  engine::SceneObject* close = engine::SceneObject::CreateWith<engine::RectTransform>("Close", root.transform());
  close->AddComponent<engine::Image>();
  view->_buttonClose = close->AddComponent<engine::Button>();
  root.SetActive(wasActive);
}

void UIMessageProgress::Awake() {
  Core::UI::ExtensionButton::AddOnClick(_buttonClose.Get(), [self = engine::Ref<UIMessageProgress>(this)] {
    if (self) self->Stop();
  });
}

void UIMessageProgress::Set(const std::string& message, float duration) {
  if (engine::RichTextLabel* label = _richTextLabelMessage.Get()) label->SetText(message);
  if (_fade.IsRunning()) StopRoutine(_fade);
  if (sceneObject()->activeInHierarchy()) _fade = StartRoutine(FadeRoutine(duration));
}

engine::Routine UIMessageProgress::FadeRoutine(float duration) {
  PlatformFace::PlayIfPresent(kSound);
  engine::CanvasGroup* group = _canvasGroupRoot.Get();
  if (group) group->SetAlpha(1.0f);
  if (duration <= 0.0f) co_return;
  co_await MirelHelper::WaitForSeconds(duration);
  float t = 1.0f;
  while (t > 0.0f) {
    if (engine::CanvasGroup* g = _canvasGroupRoot.Get()) g->SetAlpha(t);
    co_await engine::NextFrame();
    t -= engine::Time::deltaTime();
  }
  Close();
}

void UIMessageProgress::Stop() {
  if (_fade.IsRunning()) StopRoutine(_fade);
  Close();
}

}  // namespace UI::Message
