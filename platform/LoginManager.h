#pragma once

#include <functional>
#include <memory>

#include "services/ISocialService.h"
#include "services/SocialLoginTypes.h"

// The game login coordinator: attaches the sign-in service whose identity
// goes to the game server, sends the login request of its type, follows the
// game login state and remembers which type to resume at the next start
// ("SAVED_SOCIAL_LOGINTYPE") and which last reached the server
// ("LAST_SUCCESS_SOCIAL_LOGINTYPE"). Logs name the type only, never a
// token or an account id.
class LoginManager {
 public:
  enum LOGIN_STATE : int { GAMESERVER_NOTCONNECTED = 0, GAMESERVER_LOGGING = 1, GAMESERVER_LOGINED = 2 };

  static constexpr const char* kSavedSocialLoginType = "SAVED_SOCIAL_LOGINTYPE";
  static constexpr const char* kLastSuccessSocialLoginType = "LAST_SUCCESS_SOCIAL_LOGINTYPE";

  // Sends the game login of one type; the platform gives the session's senders.
  using Sender = std::function<void(SOCIAL_LOGIN_TYPE type, const std::string& accessToken,
                                    const std::string& userId, std::function<void(bool)> onResult)>;

  explicit LoginManager(Sender sender) : sender_(std::move(sender)) {}
  ~LoginManager() { AttachedSocialService_.reset(); }

  // Creates the saved key with 0 when missing, then reads both types.
  void Init();
  bool IsLogined() const { return LoginState == GAMESERVER_LOGINED; }
  // Attaches the service, announces a first login, sends the login of the
  // service's type; types without a game login send nothing.
  bool LoginToGameServer(std::shared_ptr<ISocialService> socialService, std::function<void(bool)> OnResult,
                         bool isReconnect);
  void Logout(bool SocialLogout);

  SOCIAL_LOGIN_TYPE LoginedSocialType() const { return loginedSocialType_; }
  // Stored and saved at once; a non-zero type is also the last successful one.
  void SetLoginedSocialType(SOCIAL_LOGIN_TYPE type);
  SOCIAL_LOGIN_TYPE LastSuccessLoginedSocialType() const { return lastSuccessLoginedSocialType_; }
  std::shared_ptr<ISocialService> AttachedSocialService() const { return AttachedSocialService_; }

  LOGIN_STATE LoginState = GAMESERVER_NOTCONNECTED;
  std::function<void(SOCIAL_LOGIN_TYPE)> OnLoginedSocialType;

 private:
  void SetLastSuccessLoginedSocialType(SOCIAL_LOGIN_TYPE type);

  Sender sender_;
  SOCIAL_LOGIN_TYPE loginedSocialType_ = SOCIAL_LOGIN_TYPE::NONE;
  SOCIAL_LOGIN_TYPE lastSuccessLoginedSocialType_ = SOCIAL_LOGIN_TYPE::NONE;
  std::shared_ptr<ISocialService> AttachedSocialService_;
  // A login answer that arrives after the manager went is dropped.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
