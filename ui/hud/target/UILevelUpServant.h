#pragma once

#include "ui/framework/OptionAttribute.h"
#include "ui/hud/target/UILevelUpView.h"

namespace engine {
class Image;
}

// A servant's level-up: its portrait, name, attribute and level, with the
// level-up sound 15 frames after the view appears.
class UILevelUpServant : public UILevelUpView<UILevelUpServant> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/LevelUp/UILevelUpServant", .Layer = Core::UI::Layer::Directing};
  }
  static constexpr const char* kSound = "event:/se2d/ui/ui_servant_level_up";
  static constexpr int kSoundFrames = 15;
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Image> _portraitImage;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Image> _attributeImage;

  UILevelUpServant* Set(int actor_key, int level);

 protected:
  void Awake() override;
};
