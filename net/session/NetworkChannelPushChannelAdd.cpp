#include "net/session/NetworkChannelPushChannelAdd.h"

#include "net/session/ObserverSourceServices.h"

namespace Network::Channel {

void PushChannelAdd::OnReceive(std::int64_t context, const KVNF::sc_channel_add_push& packet) {
  (void)context;
  ObserverSourceServices& sources = ObserverSourceServices::Get();
  sources.UpdateSources({sources.SetOtherPCs(&packet.pc())});
}

}  // namespace Network::Channel
