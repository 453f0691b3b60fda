#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/connector/records/shop.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"

// The server's push of the store transactions it has consumed: each is
// finished with the store and its confirmation queued, in the push's
// order, through the store connection's confirmation. A push without ids
// does nothing. Main thread only.
class PushShopPurchase : public MirelNetworkLifetime {
 public:
  using Confirm = std::function<void(const std::string& transactionId)>;
  explicit PushShopPurchase(Confirm confirm);
  ~PushShopPurchase();
  PushShopPurchase(const PushShopPurchase&) = delete;
  PushShopPurchase& operator=(const PushShopPurchase&) = delete;

  static const MirelNetworkMethodTable<PushShopPurchase>& NetworkMethods();
  void Init();
  void Shutdown();

  void On_sc_common_shop_purchase_push(AGENTTYPE agent, std::int64_t context,
                                       const KVNF::sc_common_shop_purchase_push& msg);

 private:
  Confirm confirm_;
  bool init_ = false;
};
