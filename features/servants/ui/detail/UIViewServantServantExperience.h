#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
}  // namespace engine

// The experience gauge of the servant detail area: the selected servant's
// experience against its level's need, its level, and while food is picked
// the level the food would bring it to (never beyond the player's level).
class UIViewServantServantExperience : public engine::Behaviour {
 public:
  static UIViewServantServantExperience* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Text> _titleText, _valueText, _currentLevelText, _nextLevelText, _levelInformationText;
  engine::Ref<engine::Slider> _gauge;
  engine::Ref<engine::SceneObject> _maxObject, _arrow;

  void Refresh();
  // The level argument is not used.
  void Set(std::int64_t currentExperience, std::int64_t needExperience, int currentLevel = 0);
  void OnChangeFoodCount(int foodExpDataKey, int foodCount);
  void OnLevelupMode(bool on);
  engine::Slider* ExpGauge() const { return _gauge.Get(); }
};
