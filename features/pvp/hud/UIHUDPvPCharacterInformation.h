#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace UI::HUD::Pvp {

class UIViewCharacterInformation;

// The two fighters side by side during the fight (the player's side
// first, from the pushed control record) and the fight's time left.
class UIHUDPvPCharacterInformation : public Core::UI::BaseUIView<UIHUDPvPCharacterInformation> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/Pvp/UIHUDPvPCharacterInformation";
  static constexpr const char* kBuilder = "UIHUDPvPCharacterInformation";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDPvPCharacterInformation", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<UIViewCharacterInformation> _mine, _enemy;
  engine::Ref<engine::RichTextLabel> _timeLabel;

 protected:
  void Start() override;
  void Update() override;

 private:
  float _remain = 0;
  bool _counting = false;
};

}  // namespace UI::HUD::Pvp
