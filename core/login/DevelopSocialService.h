#pragma once

#include <string>

#include "services/ISocialService.h"

// The development sign-in: a typed user id and no access token. Only a
// local development server accepts its game login, and the session refuses
// to send that login unless the developer option is on. The id is kept as
// a preference so that the input field shows it again at the next start.
class DevelopSocialService : public ISocialService {
 public:
  static constexpr const char* kUserIdPreference = "DEVELOP_USER_ID";

  DevelopSocialService();

  SOCIAL_LOGIN_TYPE SocialLoginType() const override { return SOCIAL_LOGIN_TYPE::NONE; }
  bool IsLogging() const override { return false; }
  bool IsLogined() const override { return logined_; }
  // Succeeds at once for a non-empty user id, fails for an empty one.
  void SocialLogin(LoginCallback onResult) override;
  void Logout() override { logined_ = false; }
  std::string AccessToken() const override { return {}; }
  std::string UserId() const override { return userId_; }
  void SetUserID(const std::string& userId) override;

 private:
  std::string userId_;
  bool logined_ = false;
};
