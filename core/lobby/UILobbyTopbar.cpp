#include "core/lobby/UILobbyTopbar.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "util/EngineEventExtensions.h"

UILobbyTopbar* UILobbyTopbar::Build(engine::Transform* parent) {
  engine::SceneObject* bar = engine::SceneObject::CreateWith<engine::RectTransform>("UILobbyTopbar", parent);
  UILobbyTopbar* topbar = bar->AddComponent<UILobbyTopbar>();
  engine::SceneObject* title = engine::SceneObject::CreateWith<engine::RectTransform>("TitleText", bar->transform());
  topbar->_titleText = title->AddComponent<engine::RichTextLabel>();
  engine::SceneObject* back = engine::SceneObject::CreateWith<engine::RectTransform>("BackBtn", bar->transform());
  back->AddComponent<engine::Image>();
  topbar->_backBtn = back->AddComponent<engine::Button>();
  return topbar;
}

void UILobbyTopbar::SetTitleText(const std::string& value) {
  if (engine::RichTextLabel* label = _titleText.Get()) label->SetText(value);
}

void UILobbyTopbar::SetBackButtonEvent(std::function<void()> btnEvent) {
  if (engine::Button* b = _backBtn.Get()) {
    EngineEventExtensions::AddListener(b->onClick, std::move(btnEvent), UISoundType::ButtonClick);
  }
}

std::string UILobbyTopbar::TitleText() const {
  const engine::RichTextLabel* label = _titleText.Get();
  return label ? label->text() : std::string();
}
