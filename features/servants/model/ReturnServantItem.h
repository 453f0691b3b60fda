#pragma once

#include <cstdint>
#include <string>

#include "net/connector/records/servant.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Servant {

// The servant item reply: a success pushes the servant afterwards.
class ReturnServantItem : public BaseProtocol<KVNF::sc_equip_item_summoned_monster_res, KVNF::cs_equip_item_summoned_monster_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

  using BaseProtocol::Send;
  // Puts an item on the servant, changes or takes it off (no callback).
  static void Send(std::int32_t actionType, std::int32_t actorKey, std::int64_t itemId);

 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_equip_item_summoned_monster_res& packet) override;
};

}  // namespace Network::Servant
