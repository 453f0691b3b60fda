#pragma once

#include <string_view>

class GameItemData;

// What an item's row makes of it, the same for every screen: whether two
// rows fit the same equip place, and the kind of package a row opens as.
class ItemTypeRules {
 public:
  // Both weapons, or both of item types with the same equip slot and slot
  // type.
  static bool IsSameItemType(const GameItemData& lhs, const GameItemData& rhs);
  // Packages by item type: None 0, All 1, Select 2, Random 3, RandomAD 4.
  static int GetPackageItemType(const GameItemData* itemData);
  // An item's second tab is one of the equipment tabs (weapon, armour,
  // accessory).
  static bool IsEquipmentTab(std::string_view tabSecond);
};
