#include "net/session/NetworkChannelPushChannelCommand.h"

#include "net/session/ObserverSourceServices.h"

namespace Network::Channel {

void PushChannelCommand::OnReceive(std::int64_t context, const KVNF::sc_channel_command_push& packet) {
  (void)context;
  ObserverSourceServices& sources = ObserverSourceServices::Get();
  sources.UpdateSources({sources.SetOtherPCUpdates(&packet.pcupdate())});
}

}  // namespace Network::Channel
