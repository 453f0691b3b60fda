/*
 * Fires the purchase event only when a state already exists.
 */
#include "features/cashshop/ingame/InGameShopState.h"

void InGameShopState::NotifyPurchaseSucceeded(const KVNF::sc_shop_purchase_res& res) {
  if (IsDefault()) getDefault()->PurchaseSucceeded.Invoke(res);
}
