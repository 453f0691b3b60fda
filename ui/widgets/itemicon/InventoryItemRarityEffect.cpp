/*
 * Shows the one child chosen by rarity index and hides the others.
 */
#include "ui/widgets/itemicon/InventoryItemRarityEffect.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void InventoryItemRarityEffect::ShowRarityEffect(int rarity) {
  // Checked before anything is hidden, so a bad index leaves the current child showing.
  if (rarity < 0 || rarity >= static_cast<int>(rarityEffects.size())) {
    engine::Log::Error("InventoryItemRarityEffect", "Invalid rarity index: {}", rarity);
    return;
  }
  for (auto& child : rarityEffects)
    if (engine::SceneObject* object = child.Get()) object->SetActive(false);
  if (engine::SceneObject* chosen = rarityEffects[static_cast<std::size_t>(rarity)].Get()) chosen->SetActive(true);
}
