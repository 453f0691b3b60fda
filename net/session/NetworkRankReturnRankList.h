#pragma once

#include "net/connector/records/pvp_ranking.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Rank {

// A page of a ranking: the request opens the busy indicator and its answer
// closes it; screens read the answer in the send's callback or their own
// handler.
class ReturnRankList : public BaseProtocol<KVNF::sc_rank_list_res, KVNF::cs_rank_list_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t, const KVNF::sc_rank_list_res&) override {}
};

}  // namespace Network::Rank
