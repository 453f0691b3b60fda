#pragma once

#include <cstdint>
#include <memory>

#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace KVNF {
class InvenItem;
}

// One equipment entry of a book group: the slot the server placed it in and
// a copy of the item registered there.
class EquipmentItemInfo {
 public:
  EquipmentItemInfo(std::int32_t slotNumber, const KVNF::InvenItem& item);

  // Refills the entry: the slot, the item copy (made on first use) and the
  // item key read from the copy.
  void SetInvenItem(std::int32_t slotNumber, const KVNF::InvenItem& item);

  std::int32_t _itemKey = 0;
  std::int32_t _slotOrder = 0;
  std::shared_ptr<KVNFCopyClass::InvenItem> _InvenItem;
};
