#pragma once

#include <cstdint>
#include <string>

#include "net/connector/records/servant.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Servant {

// The servant details reply: pushes each servant's skills, then all the details.
class ReturnServantState : public BaseProtocol<KVNF::sc_get_summoned_monster_stats_res, KVNF::cs_get_summoned_monster_stats_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};
 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_get_summoned_monster_stats_res& packet) override;
};

}  // namespace Network::Servant
