#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/rows/GameRecipeData.h"

// The recipes of one crafting tab by category (`type_option1`), sub-group
// (`type_option2`) and tier, each level in the order its keys first came.
class MakingRecipeDic {
 public:
  using Recipe = std::shared_ptr<GameRecipeData>;
  using Tiers = std::vector<std::pair<int, std::vector<Recipe>>>;
  using SubGroups = std::vector<std::pair<std::string, Tiers>>;
  using Categories = std::vector<std::pair<std::string, SubGroups>>;

  void Add(const Recipe& recipe);
  void Clear() { categories_.clear(); }
  bool Empty() const { return categories_.empty(); }
  const Categories& All() const { return categories_; }
  // The sub-groups of a category, or none.
  const SubGroups* Find(const std::string& category) const;
  static const Tiers* FindSubGroup(const SubGroups& subGroups, const std::string& key);

 private:
  Categories categories_;
};
