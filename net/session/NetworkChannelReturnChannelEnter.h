#pragma once

#include "net/connector/records/channel.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::Channel {

// The channel-enter answer; the entry itself is the main scene's handler's
// work (MirelPacketChannelEnter), so the module adds nothing.
class ReturnChannelEnter : public BaseProtocol<KVNF::sc_channel_enter_res, KVNF::cs_channel_enter_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

 protected:
  void OnReceive(std::int64_t, const KVNF::sc_channel_enter_res&) override {}
};

}  // namespace Network::Channel
