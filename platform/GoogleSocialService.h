#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/SocialAvatarIcon.h"
#include "net/session/ReplySlot.h"
#include "services/ISocialService.h"

class IWebBrowserCaller;
class SocialPictureDownloader;

namespace sdk::googlesignin {
class GoogleAuth;
struct TokenResponse;
}  // namespace sdk::googlesignin

// The Google sign-in: with a saved sign-in on the device it asks the library
// for an access token (the saved one, or a refreshed one); otherwise it runs
// the browser sign-in and then asks for the token. The game login sends the
// account's subject id and the access token. A failed or cancelled attempt
// deletes the saved sign-in. One attempt at a time: a Login while one runs
// is refused, so that two flows never race for one callback. Neither
// tokens, ids, names nor addresses reach the log.
class GoogleSocialService final : public ISocialService {
 public:
  GoogleSocialService(sdk::googlesignin::GoogleAuth& auth, IWebBrowserCaller* browser,
                      SocialPictureDownloader* pictures);
  ~GoogleSocialService() override;

  void Init() override;
  bool IsInitialized() const override { return Initialized; }
  bool IsLogging() const override { return isLogging_; }
  // A saved sign-in with both a token response and the user information.
  bool IsLogined() const override;
  void SocialLogin(LoginCallback onResult) override;
  void Logout() override;
  SOCIAL_LOGIN_TYPE SocialLoginType() const override { return SOCIAL_LOGIN_TYPE::GOOGLE; }
  std::string AccessToken() const override { return accessToken_; }
  std::string UserId() const override { return userId_; }
  std::shared_ptr<engine::Sprite> AvatarIconSprite() const override { return avatar_.Sprite(); }
  // The account the picture belongs to.
  const std::string& AvatarIconSprite_UserID() const { return avatar_.UserID(); }

  // Loads the account picture once per account.
  void LoadAvatarIcon();
  // A new access token from the library, or the empty text on an error.
  void RefreshAccessToken(std::function<void(const std::string& accessToken)> onToken);
  void OnValidateSignature(bool success, const std::string& error);

  bool Initialized = false;
  bool IsUserCanceled = false;
  std::string UserName;
  std::string Email;
  std::string AvatarIconUrl;

 private:
  // Asks the library for an access token (the saved one, refreshed when it
  // expired, or a whole browser sign-in when nothing is saved).
  using TokenAnswer =
      std::function<void(bool success, const std::string& error, const sdk::googlesignin::TokenResponse& response)>;
  void GetAccessTokenAsync(TokenAnswer onAnswer);
  void TokenFlow();
  void SignInFlow();
  void OnToken(bool success, const std::string& error, const sdk::googlesignin::TokenResponse& response);
  void OnError(const std::string& error);
  void ReportOutcome();

  sdk::googlesignin::GoogleAuth& auth_;
  IWebBrowserCaller* browser_;
  bool isLogging_ = false;
  std::string accessToken_;
  std::string userId_;
  SocialAvatarIcon avatar_;
  ReplySlot<const SocialLoginResult&> OnLoginResultCallback;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
