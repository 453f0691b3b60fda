/*
 * Builds the lobby's title bar in code and gives access to its two parts. Build lays out a panel,
 * adds the component to it and stores the title label and back button in refs. The other methods
 * reach the parts through these refs and check them on each call, so a missing part makes a call
 * do nothing or return empty text.
 */
#include "core/lobby/UILobbyTopbar.h"

#include "core/lobby/LobbyColours.h"
#include "ui/framework/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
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
  engine::SceneObject* bar = strip.Place(UiParts::Panel(parent, "UILobbyTopbar", LobbyColours::kPanel))->sceneObject();
  UILobbyTopbar* topbar = bar->AddComponent<UILobbyTopbar>();
  // The button starts at 30 and is 90 wide, so it ends at 120; the title at 140 leaves a gap of
  // 20. Change these numbers together.
  engine::RichTextLabel* title = RectLayout::At({0, 0.5f}, {140, 0}, {900, 80})
                                   .Place(UiParts::RichLabel(bar->transform(), "TitleText"));
  topbar->_titleText = engine::TextStyle{44, engine::TextAnchor::MiddleLeft}.Apply(title);
  topbar->_backBtn =
      RectLayout::At({0, 0.5f}, {30, 0}, {90, 90}).Place(UiParts::Button(bar->transform(), "BackBtn", LobbyColours::kButton));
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
  // An empty result can mean a missing label as well as an empty title.
  return label ? label->text() : std::string();
}
