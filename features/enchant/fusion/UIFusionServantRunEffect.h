#pragma once

#include <functional>

#include "features/enchant/fusion/UIFusionRunEffect.h"

namespace engine {
class SceneObject;
}

// The servant fusion's run directing: two rows of start effects by the
// source grade for 1.5 seconds, then the result, then the finish.
class UIFusionServantRunEffect : public UIFusionRunEffect {
 public:
  static constexpr int kRows = 2;
  static constexpr int kGrades = 6;
  static constexpr float kStartSeconds = 1.5f;

  static UIFusionServantRunEffect* BuildTemplate(engine::SceneObject& root);

  void Play(int startRarity, int targetRarity, bool success, std::function<void(bool)> finish);
};
