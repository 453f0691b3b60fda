#pragma once

#include "net/connector/records/channel.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Channel {

// Actors that appear: the other-players source from `pc`.
class PushChannelAdd : public BaseProtocol<KVNF::sc_channel_add_push> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_channel_add_push& packet) override;
};

}  // namespace Network::Channel
