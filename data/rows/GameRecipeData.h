#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameRecipeDataFields.h"

// A crafting recipe.
class GameRecipeData : public GameRecipeDataFields {
 public:
  // A new row; null on a miss.
  static std::shared_ptr<GameRecipeData> Find(std::int32_t recipeKey);
  // The recipes of a crafting tab, each a new row, in store order; empty for
  // a tab without recipes. Nothing is cached.
  static std::vector<std::shared_ptr<GameRecipeData>> FindAll(const NullableString& Tabkey);

  // "UI/Mirel/Item_Icon/<result_icon>.png".
  std::string GetIconPath() const;
  // material_Key_1 to material_Key_4 (empty slots included); readers stop at
  // the first key below 1.
  std::vector<std::int32_t> GetMaterialKeyList() const;
  // material_count_1 to material_count_4.
  std::vector<std::int32_t> GetMaterialCountList() const;
};
