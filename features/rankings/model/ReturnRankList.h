#pragma once

#include <cstdint>

#include "net/connector/records/pvp_ranking.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Rank {

// A page of a ranking list. The module does nothing of its own with the
// reply: a screen sends through it to get the busy indicator and the reply
// in a one-shot callback.
class ReturnRankList : public BaseProtocol<KVNF::sc_rank_list_res, KVNF::cs_rank_list_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t /*context*/, const KVNF::sc_rank_list_res& /*packet*/) override {}
};

}  // namespace Network::Rank
