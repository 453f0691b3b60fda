/*
 * Fills an equipment entry from a server item, with construction and later refills sharing one
 * path.
 */
#include "features/collections/book/EquipmentItemInfo.h"

EquipmentItemInfo::EquipmentItemInfo(std::int32_t slotNumber, const KVNF::InvenItem& item) {
  SetInvenItem(slotNumber, item);
}

void EquipmentItemInfo::SetInvenItem(std::int32_t slotNumber, const KVNF::InvenItem& item) {
  _slotOrder = slotNumber;
  // A refill reuses the existing copy, so holders of the pointer see the new item.
  if (!_InvenItem) _InvenItem = std::make_shared<KVNFCopyClass::InvenItem>();
  _InvenItem->CopyEx(item);
  _itemKey = _InvenItem->Key();
}
