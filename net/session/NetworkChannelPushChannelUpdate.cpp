#include "net/session/NetworkChannelPushChannelUpdate.h"

#include "net/session/ObserverSourceServices.h"

namespace Network::Channel {

void PushChannelUpdate::OnReceive(std::int64_t context, const KVNF::sc_channel_update_push& packet) {
  (void)context;
  ObserverSourceServices& sources = ObserverSourceServices::Get();
  const int count = packet.loginupdate_size();  // taken once
  for (int i = 0; i < count && i < packet.loginupdate_size(); ++i) {
    const KVNF::LoginResult_PCControlUpdate& update = packet.loginupdate(i);
    sources.UpdateSources({sources.SetRollingNotices(&update.update_rolling_notice())});
    sources.UpdateSources({sources.SetPopupNotices(&update.update_popup_notice())});
  }
  ObserverSourceServices::ISource* pcs = sources.SetOtherPCUpdates(&packet.pcupdate());
  ObserverSourceServices::ISource* control = sources.SetPCControlUpdates(&packet.controlupdate());
  ObserverSourceServices::ISource* tutorial = sources.SetTutorialSet(&packet.tutorial());
  sources.UpdateSources({pcs, control, tutorial});
}

}  // namespace Network::Channel
