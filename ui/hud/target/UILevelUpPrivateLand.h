/*
 * Declares a level-up view whose description label sits directly under the root and, unlike the
 * pictorial view's, is never hidden.
 */
#pragma once

#include <string>

#include "ui/framework/OptionAttribute.h"
#include "ui/hud/target/UILevelUpView.h"

// The private land's level-up: the level and a description.
class UILevelUpPrivateLand : public UILevelUpView<UILevelUpPrivateLand> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/LevelUp/UILevelUpPrivateLand", .Layer = Core::UI::Layer::Directing};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Text> _descriptionText;

  // Each setter returns the view, so calls can be chained in any order; level and description
  // write to separate labels.
  UILevelUpPrivateLand* SetLevel(int level);
  UILevelUpPrivateLand* SetDescriptionByKey(const std::string& key);
  UILevelUpPrivateLand* SetDescription(const std::string& text);
};
