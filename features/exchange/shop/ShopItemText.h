#pragma once

#include <cstdint>
#include <string>

namespace KVNFCopyClass {
class InvenItem;
}

// The texts the shop screens write for items and amounts.
class ShopItemText {
 public:
  // The localised name of the item row of the key ("{0}_name" of its
  // string index); empty without a row.
  static std::string Name(std::int32_t itemKey);
  // The name wrapped in the rarity's colour, "<color=#RRGGBBAA>name</color>".
  static std::string ColoredName(const KVNFCopyClass::InvenItem& item);
  // An amount with group separators ("{0:#,0}").
  static std::string Amount(std::int64_t value);
};
