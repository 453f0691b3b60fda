#pragma once

#include <string>

#include "platform/MirelSteamworks.h"
#include "services/ISocialService.h"

// The desktop store's sign-in: reports the store's authentication ticket
// as the access token and its player id. Tickets never reach the log.
class SteamSocialService final : public ISocialService {
 public:
  explicit SteamSocialService(const MirelSteamworks& steam) : steam_(steam) {}

  bool IsInitialized() const override { return steam_.IsInitialized(); }
  bool IsLogging() const override { return false; }
  bool IsLogined() const override { return true; }
  void SocialLogin(LoginCallback onResult) override;
  void Logout() override {}
  SOCIAL_LOGIN_TYPE SocialLoginType() const override { return SOCIAL_LOGIN_TYPE::STEAM; }
  std::string AccessToken() const override { return accessToken_; }
  std::string UserId() const override { return steam_.SteamID(); }
  // Steam offers no account picture here: asking is an error, logged, and
  // answered with none rather than thrown at a caller.
  std::shared_ptr<engine::Sprite> AvatarIconSprite() const override;

  bool IsUserCanceled = false;

 private:
  const MirelSteamworks& steam_;
  std::string accessToken_;
};
