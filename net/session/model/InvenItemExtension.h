#pragma once

#include "services/InvenType.h"

namespace KVNFCopyClass {
class InvenItem;
}

// Which inventory an item belongs in: the costume inventory for a row that
// marks it a costume, the character's bag otherwise (also for no record or
// a key without a row). Requests that act on an item name this inventory.
class InvenItemExtension {
 public:
  static Define::Inventory::InvenType GetInvenType(const KVNFCopyClass::InvenItem* item);
  static int GetInvenTypeToInt(const KVNFCopyClass::InvenItem* item);
};
