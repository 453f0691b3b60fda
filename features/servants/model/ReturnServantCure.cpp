#include "features/servants/model/ReturnServantCure.h"

namespace Network::Servant {

// The sender's callback reads the reply.
void ReturnServantCure::OnReceive(std::int64_t /*context*/, const KVNF::sc_summoned_monster_cure_res& /*packet*/) {}

}  // namespace Network::Servant
