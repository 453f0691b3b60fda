/*
 * Builds the dark overlay and keeps one close countdown for it: Set replaces the text and restarts
 * the routine that closes the view.
 */
#include "features/tutorials/directing/UIChangeDark.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"

void UIChangeDark::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIChangeDark>();
  root.AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.85f));
  view->_textMessage = UiParts::RichLabel(root.transform(), "textMessage");
}

void UIChangeDark::Play(const std::string& text) {
  if (UIChangeDark* view = OpenAndGet()) view->Set(text);
}

void UIChangeDark::Set(const std::string& text) {
  if (engine::RichTextLabel* label = _textMessage.Get()) label->SetText(text);
  // Without this stop, a text set at 2 seconds would vanish at 3, when the first countdown ran
  // out.
  if (_playRoutine) StopRoutine(_playRoutine);
  _playRoutine = StartRoutine(CloseLater());
}

engine::Routine UIChangeDark::CloseLater() {
  co_await engine::Seconds(kShowSeconds);
  _playRoutine = {};
  Close();
}
