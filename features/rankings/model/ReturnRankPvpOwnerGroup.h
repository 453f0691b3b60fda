#pragma once

#include <cstdint>

#include "net/connector/records/pvp_ranking.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Rank {

// The arena's extra ranking lists (by PvP type, list kind and season).
class ReturnRankPvpOwnerGroup
    : public BaseProtocol<KVNF::sc_pvp_extra_rank_list_res, KVNF::cs_pvp_extra_rank_list_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

  // Sends the request of the three values; the callback gets the reply.
  static bool Send(int pvp_type, int rank_type, int season, Callback callback = nullptr);

 protected:
  void OnReceive(std::int64_t /*context*/, const KVNF::sc_pvp_extra_rank_list_res& /*packet*/) override {}
};

}  // namespace Network::Rank
