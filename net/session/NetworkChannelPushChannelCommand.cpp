/*
 * Feeds `pcupdate` of each push through SetOtherPCUpdates, the setter PushChannelUpdate uses too,
 * and passes the returned source to UpdateSources.
 */
#include "net/session/NetworkChannelPushChannelCommand.h"

#include "net/session/model/DataObserver.h"
#include "services/PrivateLandFace.h"

namespace Network::Channel {

void PushChannelCommand::OnReceive(std::int64_t context, const KVNF::sc_channel_command_push& packet) {
  (void)context;
  Core::DataObserver::DataObserver::UpdateSources({PrivateLandFace::Get().SetOtherPCUpdates(&packet.pcupdate())});
}

}  // namespace Network::Channel
