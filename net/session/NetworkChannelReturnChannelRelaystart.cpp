#include "net/session/NetworkChannelReturnChannelRelaystart.h"

#include "net/session/ObserverSourceServices.h"

namespace Network::Channel {

void ReturnChannelRelaystart::OnReceive(std::int64_t context, const KVNF::sc_channel_relaystart_res& packet) {
  (void)context;
  if (packet.result() != 0) return;
  ObserverSourceServices& sources = ObserverSourceServices::Get();
  ObserverSourceServices::ISource* pcs = sources.SetOtherPCs(&packet.pc());
  ObserverSourceServices::ISource* control = sources.SetPCControl(packet.has_control() ? &packet.control() : nullptr);
  sources.UpdateSources({pcs, control});
}

}  // namespace Network::Channel
