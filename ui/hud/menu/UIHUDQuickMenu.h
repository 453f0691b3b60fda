#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class GameQuickMenuData;

namespace engine {
class Button;
class RecyclingListItem;
class RecyclingListView;
class RectTransform;
class TextBase;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementProductionEdgeClose;
}

namespace UI::HUD::Menu {

// The panel the HUD menu's sub-menu button slides in: the lines of content
// buttons of the quick-menu table, and the select-character and option
// buttons. It closes on its close button, on a release outside it, on any
// top-button press and when a content opens; every close gives the HUD menu
// its sub-menu button back.
class UIHUDQuickMenu : public Core::UI::BaseUIView<UIHUDQuickMenu> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/Menu/UIHUDQuickMenu";
  static constexpr const char* kBuilder = "UIHUDQuickMenu";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDQuickMenu", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::RectTransform* MoveRectFrame() const;
  void OnRefreshList(engine::RecyclingListView& listView, engine::RecyclingListItem* row, int index);
  void OnClose() override;
  engine::Routine OnCloseAnimation() override;

  std::map<int, std::vector<std::shared_ptr<const GameQuickMenuData>>> _lines;
  engine::Ref<engine::RecyclingListView> _listView;
  engine::Ref<Core::UI::View::Element::ElementProductionEdgeClose> _edgeSlide;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _selectCharacterButton;
  engine::Ref<engine::Button> _optionButton;
  engine::Ref<engine::TextBase> _selectCharacterLabel;
  engine::Ref<engine::TextBase> _optionLabel;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void OnClickSelectCharacter();
  void OnClickOption();
};

}  // namespace UI::HUD::Menu
