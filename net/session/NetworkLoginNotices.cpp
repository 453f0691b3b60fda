#include "net/session/NetworkLoginNotices.h"

#include "net/connector/records/login.pb.h"
#include "net/session/ObserverSourceServices.h"

namespace Network::Login {

void PushLoginNotices(const KVNF::LoginResult* loginResult) {
  const KVNF::LoginResult_PCControl* control =
      loginResult && loginResult->has_control() ? &loginResult->control() : nullptr;
  ObserverSourceServices& sources = ObserverSourceServices::Get();
  ObserverSourceServices::ISource* rolling = sources.SetRollingNotices(control ? &control->rolling_notice() : nullptr);
  ObserverSourceServices::ISource* popup = sources.SetPopupNotices(control ? &control->popup_notice() : nullptr);
  sources.UpdateSources({rolling, popup});
}

}  // namespace Network::Login
