/*
 * Hands each transaction id in a shop purchase push to the callback given at construction. Pushes
 * are heard between Init and Shutdown; init_ makes repeated calls of either harmless, and the
 * destructor ends the registration too.
 */
#include "features/cashshop/purchase/PushShopPurchase.h"

#include <utility>

#include "net/session/MirelNetwork.h"

PushShopPurchase::PushShopPurchase(Confirm confirm) : confirm_(std::move(confirm)) {}

PushShopPurchase::~PushShopPurchase() { Shutdown(); }

const MirelNetworkMethodTable<PushShopPurchase>& PushShopPurchase::NetworkMethods() {
  static const MirelNetworkMethodTable<PushShopPurchase> table = {
      MIREL_NETWORK_METHOD(PushShopPurchase, On_sc_common_shop_purchase_push, AGENTTYPE::FIELD, false),
  };
  return table;
}

void PushShopPurchase::Init() {
  if (init_) return;
  MirelNetwork::AssignMethod(this);
  init_ = true;
}

void PushShopPurchase::Shutdown() {
  if (!init_) return;
  init_ = false;
  MirelNetwork::RemoveMethod(this);
}

void PushShopPurchase::On_sc_common_shop_purchase_push(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                       const KVNF::sc_common_shop_purchase_push& msg) {
  // Calling an empty std::function throws, so without a callback the push is dropped.
  if (!confirm_) return;
  for (const std::string& tid : msg.consume_tid()) confirm_(tid);
}
