/*
 * Routes the session's login calls to LoginPlatformServices, so that a re-login and the login
 * scene work on the same attached service and logged-in type.
 */
#include "core/login/LoginSessionPlatformServices.h"

#include "core/login/LoginPlatformServices.h"

std::shared_ptr<MirelSocialService> LoginSessionPlatformServices::AttachedSocialService() {
  return LoginPlatformServices::Get().AttachedSocialService();
}

void LoginSessionPlatformServices::LoginToGameServer(std::shared_ptr<MirelSocialService> service,
                                                     std::function<void(bool)> onResult, bool isReconnect) {
  // The login manager takes an ISocialService. A null service or one of another kind fails the
  // cast and goes to the base with `service` still intact.
  auto social = std::dynamic_pointer_cast<ISocialService>(service);
  if (!social) {
    PlatformServices::LoginToGameServer(std::move(service), std::move(onResult), isReconnect);
    return;
  }
  LoginPlatformServices::Get().LoginToGameServer(std::move(social), std::move(onResult), isReconnect);
}

void LoginSessionPlatformServices::SetLoginedSocialType(SOCIAL_LOGIN_TYPE type) {
  // The type is kept in two places, and both have to change together.
  PlatformServices::SetLoginedSocialType(type);
  LoginPlatformServices::Get().loginedSocialType = type;
}
