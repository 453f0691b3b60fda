#pragma once

#include <cstdint>
#include <string>

#include "net/connector/records/servant.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Servant {

// The food level-up reply: a success pushes the servant's new level and experience, a failure shows its text.
class ReturnLevelUp : public BaseProtocol<KVNF::sc_summoned_monster_item_use_res, KVNF::cs_summoned_monster_item_use_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};
 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_summoned_monster_item_use_res& packet) override;
};

}  // namespace Network::Servant
