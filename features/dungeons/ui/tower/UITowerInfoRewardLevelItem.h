#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class RichTextLabel;
class Sprite;
class Transform;
}  // namespace engine
class TweenerBase;

// One reward grade of the tower information's reward level view: the
// grade's chest icon and level, coloured active while the player's reward
// stands on that grade, the tweens under the chest's shadow playing then
// (stopped, they return to their rest pose). Main thread only.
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

  // The tweens under the shadow image and their rest poses, taken on wake.
  std::vector<engine::Ref<TweenerBase>> tweens;
  std::vector<engine::Vector3> initTweenLocalPositions, initTweenLocalScales;

  void SetState(bool isActive);
  void PlayTween(bool isPlay);
  bool ActiveState() const { return activeState; }
  void SetIcon(engine::Sprite* sprite);
  void SetLevel(const std::string& text);
  engine::Sprite* GetIcon() const;
  engine::Transform* GetIconTransform() const;

 protected:
  void Awake() override;

 private:
  bool activeState = false;
  bool _isAwake = false;
};
