/*
 * Puts top messages into a stack of lines held by _lines, with this view as their frame. Set and
 * SetMessageWithButton pass the lines' root and the layer on to _lines, which supplies the line;
 * when it calls back through the function given in the constructor, the view closes, and OnClose
 * closes the lines still left.
 */
#include "ui/hud/menu/UIMessageTop.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UIMessageItem.h"

namespace UI::Message {

// The callback keeps a plain pointer, as _lines is a member and goes away with the view.
UIMessageTop::UIMessageTop()
    : _lines(kLineIdPrefix, [self = this] {
        // Closing runs through the view manager, which checks the view is open.
        self->Close();
      }) {}

void UIMessageTop::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* view = root.AddComponent<UIMessageTop>();
  engine::SceneObject* lines = UiParts::Rect(root.transform(), "Lines");
  lines->AddComponent<engine::VerticalLayoutGroup>();
  view->_sceneObjectRoot = lines;
  root.SetActive(wasActive);
}

UIMessageTop* UIMessageTop::Set(const std::string& message, float duration, int layer) {
  _lines.Set(_sceneObjectRoot.Get(), message, duration, layer);
  return this;
}

UIMessageTop* UIMessageTop::SetMessageWithButton(const std::string& message, float duration, int layer, int buttonType,
                                                 const std::string& title, std::function<void()> onClick) {
  // With no line returned the button is skipped and onClick is dropped.
  if (UIMessageItem* line = _lines.Set(_sceneObjectRoot.Get(), message, duration, layer))
    line->SetButton(buttonType, title, std::move(onClick));
  return this;
}

void UIMessageTop::OnClose() { _lines.CloseLines(); }

}  // namespace UI::Message
