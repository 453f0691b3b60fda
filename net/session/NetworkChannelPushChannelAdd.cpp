/*
 * Hands `pc` of each push to the other-players source and passes the source that comes back
 * straight to UpdateSources.
 */
#include "net/session/NetworkChannelPushChannelAdd.h"

#include "net/session/model/DataObserver.h"
#include "services/PrivateLandFace.h"

namespace Network::Channel {

void PushChannelAdd::OnReceive(std::int64_t context, const KVNF::sc_channel_add_push& packet) {
  (void)context;
  Core::DataObserver::DataObserver::UpdateSources({PrivateLandFace::Get().SetOtherPCs(&packet.pc())});
}

}  // namespace Network::Channel
