#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UIInvenItem;
namespace engine {
class SceneObject;
}  // namespace engine

// A fixed row of tower of trial rewards in item slots. At its start it
// fills the slots from the reward context, one key and count per slot,
// and releases the context; a context that does not match the slots stays
// for a later view. Main thread only.
class UITowerOfTrialReward : public engine::Behaviour {
 public:
  static constexpr const char* kBuilder = "UITowerOfTrialReward";
  static constexpr int kSlots = 4;
  static void BuildTemplate(engine::SceneObject& root);

  std::vector<engine::Ref<UIInvenItem>> uiInvenItems;

 protected:
  void Start() override;
};
