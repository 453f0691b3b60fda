/*
 * Refills the other-players and own-control sources from a successful relay-start answer; any
 * nonzero result leaves both untouched.
 */
#include "net/session/NetworkChannelReturnChannelRelaystart.h"

#include "net/session/model/DataObserver.h"
#include "services/PrivateLandFace.h"

namespace Network::Channel {

void ReturnChannelRelaystart::OnReceive(std::int64_t context, const KVNF::sc_channel_relaystart_res& packet) {
  (void)context;
  if (packet.result() != 0) return;
  PrivateLandFace& sources = PrivateLandFace::Get();
  Core::DataObserver::ISource* pcs = sources.SetOtherPCs(&packet.pc());
  // An absent protobuf submessage reads as a default instance, so has_control() is what lets the
  // setter see null instead.
  Core::DataObserver::ISource* control = sources.SetPCControl(packet.has_control() ? &packet.control() : nullptr);
  Core::DataObserver::DataObserver::UpdateSources({pcs, control});
}

}  // namespace Network::Channel
