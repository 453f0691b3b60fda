/*
 * Copies the three values into a request message and hands it, with the caller's callback, to the
 * protocol base, returning that result.
 */
#include "features/rankings/model/ReturnRankPvpOwnerGroup.h"

#include <utility>

namespace Network::Rank {

bool ReturnRankPvpOwnerGroup::Send(int pvp_type, int rank_type, int season, Callback callback) {
  KVNF::cs_pvp_extra_rank_list_req req;
  req.set_pvp_type(pvp_type);
  req.set_rank_type(rank_type);
  req.set_season(season);
  return BaseProtocol::Send(&req, std::move(callback));
}

}  // namespace Network::Rank
