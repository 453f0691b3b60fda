#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class RichTextLabel;
class Sprite;
class Transform;
}  // namespace engine

// One reward grade of the tower information's reward level view: the
// grade's chest icon and level, coloured active while the player's reward
// stands on that grade. Main thread only.
class UITowerInfoRewardLevelItem : public engine::Behaviour {
 public:
  static UITowerInfoRewardLevelItem* Build(engine::Transform* parent, const char* name, float x);

  engine::Ref<engine::Image> imageBackground, imageLevel, imageOutline, imageRewardIconShadow, imageRewardIcon;
  engine::Ref<engine::RichTextLabel> richTextLabelLevel;
  // Index 0 inactive, 1 active.
  std::array<engine::Color, 2> colorBackground{engine::Color(0.3f, 0.3f, 0.3f, 1), engine::Color(1, 1, 1, 1)};
  std::array<engine::Color, 2> colorRewardIcon{engine::Color(0.5f, 0.5f, 0.5f, 1), engine::Color(1, 1, 1, 1)};
  std::array<engine::Color, 2> colorLevelBackground{engine::Color(0.2f, 0.2f, 0.2f, 1), engine::Color(0.9f, 0.7f, 0.2f, 1)};
  std::array<engine::Color, 2> colorLevel{engine::Color(0.6f, 0.6f, 0.6f, 1), engine::Color(1, 1, 1, 1)};

  void SetState(bool isActive);
  bool ActiveState() const { return activeState; }
  void SetIcon(engine::Sprite* sprite);
  void SetLevel(const std::string& text);
  engine::Sprite* GetIcon() const;
  engine::Transform* GetIconTransform() const;

 private:
  bool activeState = false;
};
