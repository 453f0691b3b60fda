#pragma once

#include <cstdint>

#include "net/connector/AgentTypes.h"
#include "net/connector/records/shop.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"

// Hands the field server's in-game shop answers (the goods list of a shop
// tab and a purchase's outcome) to the one-shot callback their request
// named by its context. Owned by the cash shop face, registered with the
// message dispatch while it lives. Main thread only.
class InGameShopAnswers : public MirelNetworkLifetime {
 public:
  InGameShopAnswers() = default;
  ~InGameShopAnswers();
  InGameShopAnswers(const InGameShopAnswers&) = delete;
  InGameShopAnswers& operator=(const InGameShopAnswers&) = delete;

  static const MirelNetworkMethodTable<InGameShopAnswers>& NetworkMethods();
  void Start();

  void On_sc_shop_check_item_list_res(AGENTTYPE agent, std::int64_t context,
                                      const KVNF::sc_shop_check_item_list_res& res);
  void On_sc_shop_purchase_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_shop_purchase_res& res);

 private:
  bool started_ = false;
};
