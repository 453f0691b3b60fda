/*
 * Stands in for the crafting screens: commands are logged, while the queries answer from public
 * fields that a test sets beforehand. The two sides aren't linked, so logging an attach or detach
 * changes none of the answers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <set>

#include "services/CraftingFace.h"
#include "services/testing/RecordingDouble.h"

// Records the crafting calls (provide it with ScopedFace).
class RecordingCrafting : public CraftingFace, public RecordingDouble {
 public:
  void OpenFusion() override;
  // The queries answered inline leave no line in `calls`, so a test can't count them there.
  bool IsCanAddFusionItem() override { return canAddFusionItem; }
  void OnAttachFusionItem(std::int64_t itemId) override;
  // Looks only in `enchantItems`; an id in `fusionItems` doesn't count here.
  bool IsContainEnchantItem(std::int64_t itemId) override { return enchantItems.count(itemId) > 0; }
  std::int64_t EnchantAttachItemId() override { return enchantAttachItemId; }
  void OpenEnchant(const std::string& tab) override;
  void ShowDyeingPanel(std::function<void()> hideEvent) override;
  void OpenMaking(const std::string& tabKey, int recipeKey) override;
  bool IsContainRegitedItem(std::int64_t itemId) override { return fusionItems.count(itemId) > 0; }
  bool IsAllRegistedItem() override { return allFusionSlotsFilled; }
  void OnDeAttachCostumeFusionItem(std::int64_t itemId) override;
  bool OnAttachServantItem(int actorKey) override;
  void OnDeattachServantFusionTime() override;
  void RefreshServantInventory() override;
  // The place answered (none unless a test sets one).
  engine::Transform* FusionStatDetailsParent() override { return statDetailsParent; }
  engine::Transform* statDetailsParent = nullptr;
  // The answer OnAttachServantItem gives.
  bool attachServantAccepted = true;
  // Filled by the test alone: OnAttachFusionItem doesn't insert, and OnDeAttachCostumeFusionItem
  // doesn't erase.
  std::set<std::int64_t> fusionItems;
  // Independent of `fusionItems`: adding ids there doesn't turn this true.
  bool allFusionSlotsFilled = false;
  bool canAddFusionItem = false;
  std::set<std::int64_t> enchantItems;
  // The hide callback of the last dyeing screen shown.
  std::function<void()> dyeingHideEvent;
  std::int64_t enchantAttachItemId = 0;
};
