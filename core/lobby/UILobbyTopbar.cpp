#include "core/lobby/UILobbyTopbar.h"

#include "core/lobby/LobbyTemplateParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextStyle.h"
#include "util/EngineEventExtensions.h"

UILobbyTopbar* UILobbyTopbar::Build(engine::Transform* parent) {
  // A strip over the screen's top: the back button at the left, the title
  // beside it.
  using engine::RectLayout;
  RectLayout strip = RectLayout::Fill();
  strip.anchorMin = {0, 1};
  strip.pivot = {0.5f, 1};
  strip.size = {0, 110};
  engine::SceneObject* bar = strip.Place(engine::SceneObject::CreateWith<engine::RectTransform>("UILobbyTopbar", parent));
  bar->AddComponent<engine::Image>()->SetColor(LobbyTemplateParts::kPanel);
  UILobbyTopbar* topbar = bar->AddComponent<UILobbyTopbar>();
  engine::SceneObject* title = RectLayout::At({0, 0.5f}, {140, 0}, {900, 80})
                                   .Place(engine::SceneObject::CreateWith<engine::RectTransform>("TitleText", bar->transform()));
  topbar->_titleText = engine::TextStyle{44, engine::TextAnchor::MiddleLeft}.Apply(title->AddComponent<engine::RichTextLabel>());
  engine::SceneObject* back = RectLayout::At({0, 0.5f}, {30, 0}, {90, 90})
                                  .Place(engine::SceneObject::CreateWith<engine::RectTransform>("BackBtn", bar->transform()));
  back->AddComponent<engine::Image>()->SetColor(LobbyTemplateParts::kButton);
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
