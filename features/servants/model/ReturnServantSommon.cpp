/*
 * Passes the summon reply's result to the shared result check; the servant sources are not touched
 * here.
 */
#include "features/servants/model/ReturnServantSommon.h"

#include "features/servants/model/ServantResultCheck.h"

namespace Network::Servant {

void ReturnServantSommon::OnReceive(std::int64_t /*context*/, const KVNF::sc_equip_summoned_monster_res& packet) {
  Data::Servant::ServantResultCheck::Check(packet.result());
}

}  // namespace Network::Servant
