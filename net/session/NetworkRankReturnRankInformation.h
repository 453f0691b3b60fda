#pragma once

#include "net/connector/records/pvp_ranking.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Rank {

// The ranking-system list: the request opens the busy indicator and its
// answer closes it. The ranking and PvP managers keep the list from their
// own handlers, so the module adds nothing.
class ReturnRankInformation
    : public BaseProtocol<KVNF::sc_ranking_system_list_res, KVNF::cs_ranking_system_list_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t, const KVNF::sc_ranking_system_list_res&) override {}
};

}  // namespace Network::Rank
