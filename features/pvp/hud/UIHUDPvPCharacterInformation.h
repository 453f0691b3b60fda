#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementProductionEdgeClose;
}  // namespace Core::UI::View::Element

namespace UI::HUD::Pvp {

class UIViewCharacterInformation;

// The two fighters side by side during the fight (the player's side
// first, from the pushed control record) and the fight's time left, on a
// timer the view owns. It slides out past the screen's edge before it goes.
class UIHUDPvPCharacterInformation : public Core::UI::BaseUIView<UIHUDPvPCharacterInformation> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/Pvp/UIHUDPvPCharacterInformation";
  static constexpr const char* kBuilder = "UIHUDPvPCharacterInformation";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDPvPCharacterInformation", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);
  static constexpr float kEdgeCloseSeconds = 0.2f;

  engine::Ref<UIViewCharacterInformation> _mine, _enemy;
  engine::Ref<engine::RichTextLabel> _timeLabel;
  engine::Ref<Core::UI::View::Element::ElementProductionEdgeClose> _edgeClose;

 protected:
  void Start() override;
  void OnDestroy() override;
  engine::Routine OnCloseAnimation() override;
};

}  // namespace UI::HUD::Pvp
