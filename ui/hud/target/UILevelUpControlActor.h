/*
 * Narrows the shared level-up view to a template path and a chainable level setter; BuildCommon
 * supplies the labels and the animation whose end closes the view.
 */
#pragma once

#include "ui/framework/OptionAttribute.h"
#include "ui/hud/target/UILevelUpView.h"

// The local player's own level-up: the new level.
class UILevelUpControlActor : public UILevelUpView<UILevelUpControlActor> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/LevelUp/UILevelUpControlActor", .Layer = Core::UI::Layer::Directing};
  }
  static void BuildTemplate(engine::SceneObject& root) { BuildCommon(root); }

  UILevelUpControlActor* SetLevel(int level) {
    SetLevelText(level);
    return this;
  }
};
