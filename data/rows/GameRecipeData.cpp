/*
 * Reads crafting recipes from GameDB and derives the icon path and material lists from a row's
 * fields.
 */
#include "data/rows/GameRecipeData.h"

#include <fmt/format.h>

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameRecipeData> GameRecipeData::Find(std::int32_t recipeKey) {
  return RowLookup::NewRow<GameRecipeData>([&](auto& r) { return GameDB::Find(recipeKey, r); });
}

std::vector<std::shared_ptr<GameRecipeData>> GameRecipeData::FindAll(const NullableString& Tabkey) {
  std::vector<std::shared_ptr<GameRecipeData>> rows;
  rows.reserve(600);
  GameDB::FindAll(Tabkey, rows);
  return rows;
}

std::string GameRecipeData::GetIconPath() const {
  return fmt::format("UI/Mirel/Item_Icon/{0}.png", result_icon.str());
}

// Entry i pairs with entry i of GetMaterialCountList, so both must keep the same order: index 1 is
// material_Key_2 with material_count_2.
std::vector<std::int32_t> GameRecipeData::GetMaterialKeyList() const {
  return {material_Key_1, material_Key_2, material_Key_3, material_Key_4};
}

std::vector<std::int32_t> GameRecipeData::GetMaterialCountList() const {
  return {material_count_1, material_count_2, material_count_3, material_count_4};
}
