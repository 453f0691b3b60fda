#pragma once

#include <cstdint>

#include "net/connector/records/pvp_ranking.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::PVP {

// The reward table of a PvP type; the requester's callback reads it.
class ReturnPVPRankReward : public BaseProtocol<KVNF::sc_pvp_rank_reward_res, KVNF::cs_pvp_rank_reward_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

  static bool Send(int pvp_type, Callback callback);

 protected:
  void OnReceive(std::int64_t /*context*/, const KVNF::sc_pvp_rank_reward_res& /*packet*/) override {}
};

}  // namespace Network::PVP
