#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "util/Default.h"

namespace KVNFCopyClass {
class InvenItem;
}

// What the own private shop's sell tab and its rows share: a row announces
// the player's confirmed taking back of its registered item and a press of
// its slot-expansion button, and the sell tab, which observes both, sends
// the move back to the item's inventory and offers the next slot. Made on
// first use; a destroyed observer is skipped. Main thread only.
class PrivateShopState : public Default<PrivateShopState> {
 public:
  using ItemPtr = std::shared_ptr<KVNFCopyClass::InvenItem>;

  engine::Event<const ItemPtr&> ItemTakeBackConfirmed;
  engine::Event<> SlotExpandRequested;
};
