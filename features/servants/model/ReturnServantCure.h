/*
 * Pairs the cure request with its reply as one protocol on the FIELD agent. The receive handler
 * does nothing with the packet, so no source changes through it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/connector/records/servant.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Servant {

// The cure reply: the sender's callback reads it.
class ReturnServantCure : public BaseProtocol<KVNF::sc_summoned_monster_cure_res, KVNF::cs_summoned_monster_cure_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};
 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_summoned_monster_cure_res& packet) override;
};

}  // namespace Network::Servant
