#pragma once

#include "net/connector/records/channel.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Channel {

// Field changes: the notices of each login update in turn, then the other
// players, the own control state and the tutorials in one update.
class PushChannelUpdate : public BaseProtocol<KVNF::sc_channel_update_push> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_channel_update_push& packet) override;
};

}  // namespace Network::Channel
