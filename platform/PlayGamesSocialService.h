#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/SocialAvatarIcon.h"
#include "net/session/ReplySlot.h"
#include "services/ISocialService.h"

namespace sdk::playgames {
class GamesSignIn;
}

// The games sign-in service's login: a silent sign-in at Init fills the
// player; a Login asks for a one-time server authorisation code, which the
// game server checks. After an interactive sign-in a code younger than
// 2,760 seconds is handed on again; a Login while signed in always asks for
// a new one. Codes and player ids never reach the log.
class PlayGamesSocialService final : public ISocialService {
 public:
  static constexpr std::int64_t kAuthCodeLifeSeconds = 2759;

  explicit PlayGamesSocialService(sdk::playgames::GamesSignIn& games, SocialPictureDownloader* pictures = nullptr)
      : games_(games), avatar_(pictures) {}

  void Init() override;
  bool IsInitialized() const override { return initialized_; }
  bool IsLogging() const override { return logining_; }
  bool IsLogined() const override;
  void SocialLogin(LoginCallback onResult) override;
  // Forgets the attempt; the games service itself stays signed in.
  void Logout() override;
  SOCIAL_LOGIN_TYPE SocialLoginType() const override { return SOCIAL_LOGIN_TYPE::PLAYGAMES; }
  std::string AccessToken() const override { return accessToken_; }
  std::string UserId() const override { return userId_; }
  std::shared_ptr<engine::Sprite> AvatarIconSprite() const override { return avatar_.Sprite(); }
  const std::string& AvatarIconSprite_UserID() const { return avatar_.UserID(); }
  // Loads the player's picture once per player while signed in.
  void LoadAvatarIcon();

  // When the current server code came (Unix seconds, 0 for none); writing
  // stamps it with now.
  std::int64_t ReadAuthCodeTime() const { return RefreshedAuthCodeTime; }
  void WriteAuthCodeTime();

  std::int64_t RefreshedAuthCodeTime = 0;
  std::string UserName;
  std::string AvatarIconUrl;

 private:
  void OnSignIn(int status);
  void OnCode(const std::string& code);
  void Succeed();
  void Fail(LOGIN_RESULT result);
  void Report(SocialLoginResult result);
  void FillPlayer();
  void ShowDisconnected();

  sdk::playgames::GamesSignIn& games_;
  bool initialized_ = false;
  bool logining_ = false;
  std::string accessToken_;
  std::string userId_;
  ReplySlot<const SocialLoginResult&> OnLoginResultCallback;
  SocialAvatarIcon avatar_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
