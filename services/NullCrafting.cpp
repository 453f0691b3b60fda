/*
 * Answers the crafting calls when no crafting exists. Commands call absent_.Note() and open
 * nothing, while the queries return false or zero without a note.
 */
#include "services/NullCrafting.h"

CraftingFace& CraftingFace::Null() {
  static NullCrafting instance;
  return instance;
}

void NullCrafting::OpenFusion() { absent_.Note(); }

// False regardless of earlier calls, since OnAttachFusionItem stores no item.
bool NullCrafting::IsCanAddFusionItem() { return false; }

void NullCrafting::OnAttachFusionItem(std::int64_t /*itemId*/) { absent_.Note(); }

bool NullCrafting::IsContainEnchantItem(std::int64_t /*itemId*/) { return false; }

// Zero stands for no attached item, in line with IsContainEnchantItem, which denies every id, zero
// included.
std::int64_t NullCrafting::EnchantAttachItemId() { return 0; }

void NullCrafting::OpenEnchant(const std::string& /*tab*/) { absent_.Note(); }

void NullCrafting::OpenMaking(const std::string& /*tabKey*/, int /*recipeKey*/) { absent_.Note(); }
bool NullCrafting::IsContainRegitedItem(std::int64_t /*itemId*/) { return false; }
bool NullCrafting::IsAllRegistedItem() { return false; }
void NullCrafting::OnDeAttachCostumeFusionItem(std::int64_t /*itemId*/) { absent_.Note(); }
