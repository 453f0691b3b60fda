#pragma once

#include <cstdint>

#include "net/connector/records/pvp_ranking.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Rank {

// The PvP rankings beside the main one (owners, groups): the request opens
// the busy indicator and its answer closes it.
class ReturnRankPvpOwnerGroup
    : public BaseProtocol<KVNF::sc_pvp_extra_rank_list_res, KVNF::cs_pvp_extra_rank_list_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

  static bool Send(std::int32_t pvp_type, std::int32_t rank_type, std::int32_t season, Callback callback = {}) {
    KVNF::cs_pvp_extra_rank_list_req req;
    req.set_pvp_type(pvp_type);
    req.set_rank_type(rank_type);
    req.set_season(season);
    return BaseProtocol::Send(&req, std::move(callback));
  }

 protected:
  void OnReceive(std::int64_t, const KVNF::sc_pvp_extra_rank_list_res&) override {}
};

}  // namespace Network::Rank
