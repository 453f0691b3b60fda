#pragma once

#include <memory>
#include <string>

#include "platform/SocialAvatarIcon.h"
#include "net/session/ReplySlot.h"
#include "services/ISocialService.h"

class SocialPictureDownloader;

namespace sdk::facebook {
class FacebookSdk;
struct LoginResult;
struct RefreshResult;
}  // namespace sdk::facebook

// The social network's login (read permissions only): a valid token of the
// device signs in at once, an expired one is refreshed, otherwise the
// network's login dialog runs. The game login sends the network's user id
// and the access token. One attempt at a time. While the network's screens
// cover the game the engine's time scale is 0. Neither the raw answer, the
// token nor the user id reach the log.
class FacebookSocialService final : public ISocialService {
 public:
  FacebookSocialService(sdk::facebook::FacebookSdk& sdk, SocialPictureDownloader* pictures);
  ~FacebookSocialService() override;

  void Init() override;
  void ReInit() override { Init(); }
  bool IsInitialized() const override;
  bool IsLogging() const override { return Logining; }
  bool IsLogined() const override;
  void SocialLogin(LoginCallback onResult) override;
  // Forgets the attempt and logs out of the network; the token and the
  // user id of the last attempt stay.
  void Logout() override;
  SOCIAL_LOGIN_TYPE SocialLoginType() const override { return SOCIAL_LOGIN_TYPE::FACEBOOK; }
  std::string AccessToken() const override { return accessToken_; }
  std::string UserId() const override { return userId_; }
  std::shared_ptr<engine::Sprite> AvatarIconSprite() const override { return avatar_.Sprite(); }
  const std::string& AvatarIconSprite_UserID() const { return avatar_.UserID(); }

  // Loads the account picture from the network's graph once per user.
  void LoadAvatarIcon();

  bool Logining = false;

 private:
  void InitSdk(bool thenLogin);
  void LogInWithReadPermissions();
  void OnLoginResult(const sdk::facebook::LoginResult* result);
  void OnRefresh(const sdk::facebook::RefreshResult* result);
  bool TokenExpired() const;
  void Report(bool success, LOGIN_RESULT result);

  sdk::facebook::FacebookSdk& sdk_;
  std::string accessToken_;
  std::string userId_;
  SocialAvatarIcon avatar_;
  ReplySlot<const SocialLoginResult&> OnLoginResultCallback;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
