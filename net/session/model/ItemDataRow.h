#pragma once

#include <cstdint>
#include <string>

// What the session's record helpers read of a static item row (GameItemData
// of the item tables): the members and sort tests they use, nothing more.
// The item tables fill it through ItemDataService.
struct ItemDataRow {
  std::int32_t key = 0;
  // ItemDivision bits (EQUIP_ABLE 1, EQUIP_ABLE_MODEL 2).
  std::int32_t itemDivision = 0;
  // File name of the item type icon.
  std::string itemTypeIcon;
  bool weaponSort = false;
  bool armorSort = false;
  bool accessorySort = false;
  bool housingSort = false;

  bool IsWeaponSort() const { return weaponSort; }
  bool IsArmorSort() const { return armorSort; }
  bool IsAccessorySort() const { return accessorySort; }
  bool IsHousingSort() const { return housingSort; }
};
