#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
namespace KVNFCopyClass {
class InvenItem;
}

// A cell of a reward grid: the frame that the recycling list moves, with
// the reward object the quests' reward cell draws on and the item icon
// inside it.
class UIRewardItemCell : public engine::Component {
 public:
  // Makes the cell's children on `cell` (a frame of the given size) and wires them.
  static UIRewardItemCell* Build(engine::SceneObject& cell, float width, float height);

  // Draws a reward as a result grid shows it: the clear-reward icon with its
  // completion effect, the item tooltip on touch, the toggle off.
  void ShowClearReward(const KVNFCopyClass::InvenItem& item);

  engine::Ref<engine::SceneObject> rewardObject;
  engine::Ref<engine::SceneObject> iconObject;
};
