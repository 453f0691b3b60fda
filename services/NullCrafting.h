/*
 * Declares the empty version of CraftingFace, whose queries describe windows that never hold an
 * item. Attaching and detaching need no pairing, because neither changes any state.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/CraftingFace.h"

// No crafting: no window opens.
class NullCrafting final : public CraftingFace {
 public:
  void OpenFusion() override;
  bool IsCanAddFusionItem() override;
  void OnAttachFusionItem(std::int64_t itemId) override;
  bool IsContainEnchantItem(std::int64_t itemId) override;
  std::int64_t EnchantAttachItemId() override;
  void OpenEnchant(const std::string& tab) override;
  void OpenMaking(const std::string& tabKey, int recipeKey) override;
  // After OnAttachFusionItem(42), asking for 42 here still gives false.
  bool IsContainRegitedItem(std::int64_t itemId) override;
  bool IsAllRegistedItem() override;
  void OnDeAttachCostumeFusionItem(std::int64_t itemId) override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
