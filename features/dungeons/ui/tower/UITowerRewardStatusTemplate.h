#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// A small copy of the skill HUD's tower reward gauge: its chest icon and
// its level text, taken once on the first frame while a skill HUD is open
// (the give-up question of a reward tower shows it below its text).
class UITowerRewardStatusTemplate : public engine::Behaviour {
 public:
  static constexpr const char* kBuilder = "UITowerRewardStatusTemplate";
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::RichTextLabel> _rewardText;

 protected:
  void Start() override;
};
