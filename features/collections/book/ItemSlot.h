#pragma once

#include <utility>

#include "net/session/model/KVNFCopyClassInvenItem.h"

// A candidate of a registration screen of the book: whether it is
// registered, the slot it goes to and the owned item.
struct ItemSlot {
  ItemSlot(bool regist, int slot, KVNFCopyClass::InvenItem invenItem)
      : isRegist(regist), slotNumber(slot), item(std::move(invenItem)) {}

  bool isRegist;
  int slotNumber;
  KVNFCopyClass::InvenItem item;
};
