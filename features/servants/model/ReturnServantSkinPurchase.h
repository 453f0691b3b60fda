#pragma once

#include <cstdint>
#include <string>

#include "net/connector/records/servant.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Servant {

// The skin purchase reply: a success pushes the servant afterwards, a failure shows why.
class ReturnServantSkinPurchase : public BaseProtocol<KVNF::sc_purchase_summoned_monster_skin_res, KVNF::cs_purchase_summoned_monster_skin_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

  // The top message of a refused result; "" for one that shows nothing.
  static std::string FailureText(std::int32_t result);

 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_purchase_summoned_monster_skin_res& packet) override;
};

}  // namespace Network::Servant
