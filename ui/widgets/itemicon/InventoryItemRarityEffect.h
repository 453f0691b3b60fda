#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// On the root of an item-icon effect: one child per rarity index, of which
// one is shown.
class InventoryItemRarityEffect : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> rarityEffects;

  // Shows the child of the index only; an index outside the children is
  // logged and changes nothing.
  void ShowRarityEffect(int rarity);
};
