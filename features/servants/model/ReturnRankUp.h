#pragma once

#include <cstdint>
#include <string>

#include "net/connector/records/servant.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Servant {

// The rank-up reply: pushes the servant's skills and its state afterwards.
class ReturnRankUp : public BaseProtocol<KVNF::sc_evolve_summoned_monster_res, KVNF::cs_evolve_summoned_monster_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};
 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_evolve_summoned_monster_res& packet) override;
};

}  // namespace Network::Servant
