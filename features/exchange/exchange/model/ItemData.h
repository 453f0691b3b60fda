#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameExchangeItemData;

// The static data of an exchange item that the search shows and orders by.
struct ItemData {
  std::int32_t key = 0;
  std::string name;  // in the current language
  std::int32_t order = 0;  // static display order
  std::int32_t tier = 0;
  std::vector<std::string> itemTypes;  // the category item types
  std::vector<std::int32_t> display_rarity;  // the rarities offered at depth 2
  std::int32_t display_max_enchant_lv = 0;  // the highest enchant level offered at depth 2

  // Everything from the row; cleared without one.
  void CopyFrom(const GameExchangeItemData* row);
  void Copy(const ItemData& data) { *this = data; }
  void Clear() { *this = ItemData(); }
};
