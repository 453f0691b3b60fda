#pragma once

#include <string>

#include "ui/framework/OptionAttribute.h"
#include "ui/hud/target/UILevelUpView.h"

// The pictorial book's level-up: the level and a description, hidden until
// one is set.
class UILevelUpPictorial : public UILevelUpView<UILevelUpPictorial> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/LevelUp/UILevelUpPictorial", .Layer = Core::UI::Layer::Directing};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _descriptionObj;
  engine::Ref<engine::Text> _descriptionText;

  UILevelUpPictorial* SetLevel(int level);
  UILevelUpPictorial* SetDescriptionByKey(const std::string& key);
  UILevelUpPictorial* SetDescription(const std::string& text);
};
