#pragma once

#include "ui/framework/OptionAttribute.h"
#include "ui/hud/target/UILevelUpView.h"

namespace engine {
class Image;
}

// A stamp's level-up: the stamp type's name and icon with the level.
class UILevelUpStamp : public UILevelUpView<UILevelUpStamp> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/LevelUp/UILevelUpStamp", .Layer = Core::UI::Layer::Directing};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Text> _descriptionText;
  engine::Ref<engine::Image> _iconImage;

  UILevelUpStamp* Set(int stamp_type, int level);
};
