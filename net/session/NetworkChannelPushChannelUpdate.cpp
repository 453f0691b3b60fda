/*
 * Spreads one push over the HUD, other-player, own-control and tutorial sources, the notices
 * first.
 */
#include "net/session/NetworkChannelPushChannelUpdate.h"

#include "net/session/model/DataObserver.h"
#include "services/HudFace.h"
#include "services/PrivateLandFace.h"
#include "services/TutorialsFace.h"

namespace Network::Channel {

void PushChannelUpdate::OnReceive(std::int64_t context, const KVNF::sc_channel_update_push& packet) {
  (void)context;
  using Core::DataObserver::DataObserver;
  HudFace& hud = HudFace::Get();
  const int count = packet.loginupdate_size();  // taken once
  // The bound is the smaller of the first and the current size, so added entries are not visited
  // and a shrunken list is not overrun.
  for (int i = 0; i < count && i < packet.loginupdate_size(); ++i) {
    const KVNF::LoginResult_PCControlUpdate& update = packet.loginupdate(i);
    // Set and push alternate within an entry, so two login updates make four UpdateSources calls
    // and neither entry's notices wait for the other's.
    DataObserver::UpdateSources({hud.SetRollingNotices(&update.update_rolling_notice())});
    DataObserver::UpdateSources({hud.SetPopupNotices(&update.update_popup_notice())});
  }
  PrivateLandFace& privateLand = PrivateLandFace::Get();
  Core::DataObserver::ISource* pcs = privateLand.SetOtherPCUpdates(&packet.pcupdate());
  Core::DataObserver::ISource* control = privateLand.SetPCControlUpdates(&packet.controlupdate());
  Core::DataObserver::ISource* tutorial = TutorialsFace::Get().SetTutorialSet(&packet.tutorial());
  DataObserver::UpdateSources({pcs, control, tutorial});
}

}  // namespace Network::Channel
