/*
 * Chooses the inventory by the item's row alone: a positive itemtypeValue01 gives CostumeInven,
 * while zero, a negative value or a missing row gives CharInven.
 */
#include "net/session/model/InvenItemExtension.h"

#include "net/session/model/KVNFCopyClassInvenItem.h"

using Define::Inventory::InvenType;

InvenType InvenItemExtension::GetInvenType(const KVNFCopyClass::InvenItem* item) {
  const auto row = item ? item->itemData() : nullptr;
  return row && row->itemtypeValue01 > 0 ? InvenType::CostumeInven : InvenType::CharInven;
}

int InvenItemExtension::GetInvenTypeToInt(const KVNFCopyClass::InvenItem* item) {
  return static_cast<int>(GetInvenType(item));
}
