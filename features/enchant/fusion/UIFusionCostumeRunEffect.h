#pragma once

#include <functional>
#include <memory>

#include "features/enchant/fusion/UIFusionRunEffect.h"

namespace engine {
class SceneObject;
}
namespace KVNF {
class InvenItem;
}

// The costume fusion's run directing: up to three rows of start effects by
// the source grade for 1.6 seconds, then the result, then the finish with
// the new costume.
class UIFusionCostumeRunEffect : public UIFusionRunEffect {
 public:
  static constexpr int kRows = 3;
  static constexpr int kGrades = 6;
  static constexpr float kStartSeconds = 1.6f;
  using Finish = std::function<void(bool success, std::shared_ptr<KVNF::InvenItem> item)>;

  static UIFusionCostumeRunEffect* BuildTemplate(engine::SceneObject& root);

  void Play(int startRarity, int targetRarity, int effectShowCount, bool success, std::shared_ptr<KVNF::InvenItem> item,
            Finish finish);
};
