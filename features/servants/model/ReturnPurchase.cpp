#include "features/servants/model/ReturnPurchase.h"

namespace Network::Servant {

// The sender's callback reads the reply.
void ReturnPurchase::OnReceive(std::int64_t /*context*/, const KVNF::sc_purchase_summoned_monster_res& /*packet*/) {}

}  // namespace Network::Servant
