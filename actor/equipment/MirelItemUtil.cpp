/*
 * Sorts item rows into equipment types and tells whether two items compete for one place.
 */
#include "actor/equipment/MirelItemUtil.h"

#include "actor/equipment/EquipItemType.h"
#include "data/rows/GameItemData.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

int MirelItemUtil::GetItemType(const GameItemData& itemData) {
  const int type = itemData.equipItemType;
  return type >= 0 && type < EquipItemType::ITEM_TYPE_MAX ? type : EquipItemType::ITEM_TYPE_MAX;
}

bool MirelItemUtil::IsWeapon(const GameItemData& itemData) { return itemData.IsWeaponSort(); }

// Weapons match on sort alone, so a club matches a sword; other sorts also need the same itemtype.
bool MirelItemUtil::IsEqual(const KVNFCopyClass::InvenItem& invenItem, const GameItemData& itemData) {
  const bool sameSort = invenItem.sort() == itemData.sort.str();
  if (itemData.IsWeaponSort() && sameSort) return true;
  return sameSort && invenItem.itemType() == itemData.itemtype.str();
}
