#pragma once

#include "net/connector/records/channel.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Channel {

// The relay-start answer: on success the other players from `pc` and the
// own control state from `control`, in one update.
class ReturnChannelRelaystart : public BaseProtocol<KVNF::sc_channel_relaystart_res, KVNF::cs_channel_relaystart_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_channel_relaystart_res& packet) override;
};

}  // namespace Network::Channel
