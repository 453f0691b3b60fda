/*
 * Ties the purchase request and reply records together as one protocol on the FIELD agent. Its
 * receive handler has an empty body, so a reply updates no source by itself.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/connector/records/servant.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Servant {

// The servant purchase reply: the sender's callback reads it.
class ReturnPurchase : public BaseProtocol<KVNF::sc_purchase_summoned_monster_res, KVNF::cs_purchase_summoned_monster_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};
 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_purchase_summoned_monster_res& packet) override;
};

}  // namespace Network::Servant
