/*
 * Compares and classifies items by the text of their rows' sort and type columns. The tests are
 * exact and case-sensitive, so a type not listed here counts as no package and a tab not listed as
 * no equipment.
 */
#include "net/session/model/ItemTypeRules.h"

#include <string>

#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEquipSlotData.h"

bool ItemTypeRules::IsSameItemType(const GameItemData& lhs, const GameItemData& rhs) {
  // Two weapons match before any slot is compared, even if their slots differ. Otherwise both
  // types need an equip slot row; two items of one type without such a row do not match.
  if (lhs.sort.str() == "weapon" && rhs.sort.str() == "weapon") return true;
  const auto a = GameItemEquipSlotData::Find(lhs.itemtype);
  const auto b = GameItemEquipSlotData::Find(rhs.itemtype);
  return a && b && a->slot == b->slot && a->slot_type == b->slot_type;
}

int ItemTypeRules::GetPackageItemType(const GameItemData* itemData) {
  if (!itemData) return 0;
  const std::string& type = itemData->itemtype.str();
  if (type == "packageall") return 1;
  if (type == "packageselect") return 2;
  if (type == "packagerandom" || type == "summonrandom") return 3;
  if (type == "packagerandomAD") return 4;
  return 0;
}

bool ItemTypeRules::IsEquipmentTab(std::string_view tabSecond) {
  return tabSecond == "weapon" || tabSecond == "armor" || tabSecond == "accessory";
}
