#pragma once

#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace UI::InGame {

// The low-HP screen effect: the template carries it all; it shows and
// hides with the HUD layer.
class UIHPLowEffect : public Core::UI::BaseUIView<UIHPLowEffect> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InGame/UIHPLowEffect";
  static Core::UI::OptionAttribute ViewOption() { return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Ingame}; }
  static void BuildTemplate(engine::SceneObject& root) { root.AddComponent<UIHPLowEffect>(); }
};

}  // namespace UI::InGame
