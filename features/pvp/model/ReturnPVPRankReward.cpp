/*
 * Asks for the reward table of one PvP type and passes the caller's callback on to the base
 * protocol.
 */
#include "features/pvp/model/ReturnPVPRankReward.h"

namespace Network::PVP {

bool ReturnPVPRankReward::Send(int pvp_type, Callback callback) {
  KVNF::cs_pvp_rank_reward_req req;
  req.set_pvp_type(pvp_type);
  return BaseProtocol::Send(&req, std::move(callback));
}

}  // namespace Network::PVP
