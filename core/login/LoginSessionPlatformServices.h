#pragma once

#include <functional>
#include <memory>

#include "net/session/PlatformServices.h"

// The session's platform services with the login manager of the login
// flow behind them: the attached social service and the game login of a
// re-login (after a lost tunnel) are those of LoginPlatformServices.
// The app installs it in place of the plain PlatformServices.
class LoginSessionPlatformServices : public PlatformServices {
 public:
  std::shared_ptr<MirelSocialService> AttachedSocialService() override;
  void LoginToGameServer(std::shared_ptr<MirelSocialService> service, std::function<void(bool)> onResult,
                         bool isReconnect) override;
  void SetLoginedSocialType(SOCIAL_LOGIN_TYPE type) override;
};
