/*
 * Routes the notices of a login result to the two HUD sources. Both setters run even without a
 * result or control, then with null, so the sources are still set and pushed.
 */
#include "net/session/NetworkLoginNotices.h"

#include "net/connector/records/login.pb.h"
#include "net/session/model/DataObserver.h"
#include "services/HudFace.h"

namespace Network::Login {

void PushLoginNotices(const KVNF::LoginResult* loginResult) {
  const KVNF::LoginResult_PCControl* control =
      loginResult && loginResult->has_control() ? &loginResult->control() : nullptr;
  HudFace& hud = HudFace::Get();
  Core::DataObserver::ISource* rolling = hud.SetRollingNotices(control ? &control->rolling_notice() : nullptr);
  Core::DataObserver::ISource* popup = hud.SetPopupNotices(control ? &control->popup_notice() : nullptr);
  Core::DataObserver::DataObserver::UpdateSources({rolling, popup});
}

}  // namespace Network::Login
