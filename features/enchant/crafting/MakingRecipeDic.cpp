/*
 * Groups recipes in nested vectors of key and value pairs with linear lookup, since a sorted map
 * would lose the order in which the keys came.
 */
#include "features/enchant/crafting/MakingRecipeDic.h"

#include <algorithm>

namespace {

// Finds the key's value or appends an empty one. A later append to the same list can move its
// elements and make the returned reference invalid.
template <class Key, class Value>
Value& Entry(std::vector<std::pair<Key, Value>>& list, const Key& key) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == key; });
  if (it != list.end()) return it->second;
  list.emplace_back(key, Value{});
  return list.back().second;
}

}  // namespace

void MakingRecipeDic::Add(const Recipe& recipe) {
  // Nothing is added to an outer list while a reference into it is in use, so these stay valid.
  SubGroups& subGroups = Entry(categories_, recipe->type_option1.str());
  Tiers& tiers = Entry(subGroups, recipe->type_option2.str());
  Entry(tiers, recipe->tier).push_back(recipe);
}

const MakingRecipeDic::SubGroups* MakingRecipeDic::Find(const std::string& category) const {
  for (const auto& e : categories_) {
    if (e.first == category) return &e.second;
  }
  return nullptr;
}

const MakingRecipeDic::Tiers* MakingRecipeDic::FindSubGroup(const SubGroups& subGroups, const std::string& key) {
  for (const auto& e : subGroups) {
    if (e.first == key) return &e.second;
  }
  return nullptr;
}
