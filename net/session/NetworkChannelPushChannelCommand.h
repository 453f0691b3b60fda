#pragma once

#include "net/connector/records/channel.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Channel {

// Actor commands: the other-players source from the updates that come with them.
class PushChannelCommand : public BaseProtocol<KVNF::sc_channel_command_push> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_channel_command_push& packet) override;
};

}  // namespace Network::Channel
