#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The party menu of the HUD party list's plus button. Its create button
// opens the party creation popup once the player may create (the leader or
// no party, a party with room, not in a solo dungeon), its quick join
// button the quick-join popup for a player without a party, its area
// button the invitation window with the players around, its board button
// the party board. A press outside the menu closes it. Its buttons follow
// the HUD layout chosen in the settings when its template saves layouts.
class UIPartyQuickMenu : public Core::UI::BaseUIView<UIPartyQuickMenu> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Party/UIPartyQuickMenu";
  static constexpr const char* kBuilder = "UIPartyQuickMenu";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIPartyQuickMenu", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _createButton;
  engine::Ref<engine::RichTextLabel> _createText;
  engine::Ref<engine::Button> _searchButton;
  engine::Ref<engine::RichTextLabel> _searchText;
  engine::Ref<engine::Button> _areaButton;
  engine::Ref<engine::RichTextLabel> _areaText;
  engine::Ref<engine::Button> _quickJoinButton;
  engine::Ref<engine::RichTextLabel> _quickJoinText;

  void OnClickCreateParty();
  void OnClickQuickJoinParty();
  void OnClickSearchParty();
  void OnClickPartyInArea();
  // Applies saved layout `index`; nothing without saved layouts.
  void SetLayout(int index);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool _isInit = false;
};
