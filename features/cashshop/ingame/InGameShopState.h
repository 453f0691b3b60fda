#pragma once

#include "engine/core/Event.h"
#include "util/Default.h"

namespace KVNF {
class sc_shop_purchase_res;
}

// What the in-game shop's screen and its rows share while the shop is open:
// a row announces a purchase the server granted, and the shop's panel, which
// observes it, merges the goods the answer changed. Made on first use and
// dropped when the panel hides. Main thread only.
class InGameShopState : public Default<InGameShopState> {
 public:
  engine::Event<const KVNF::sc_shop_purchase_res&> PurchaseSucceeded;

  // Fires PurchaseSucceeded of the live state; nothing once the shop (and
  // with it the state) is gone.
  static void NotifyPurchaseSucceeded(const KVNF::sc_shop_purchase_res& res);
};
