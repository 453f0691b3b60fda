#pragma once

// A sign-in service for the settings screens' tests: its type and user id
// are set by the test, a sign-in waits until the test answers it with a
// result, and sign-ins and sign-outs are counted. Bodies in
// ScriptedSocialService.cpp.

#include <string>

#include "services/ISocialService.h"

namespace settings_test {

class ScriptedSocialService : public ISocialService {
 public:
  explicit ScriptedSocialService(SOCIAL_LOGIN_TYPE type);

  SOCIAL_LOGIN_TYPE SocialLoginType() const override;
  std::string AccessToken() const override;
  std::string UserId() const override;
  bool IsLogging() const override;
  bool IsLogined() const override;
  void SocialLogin(LoginCallback onResult) override;
  void Logout() override;

  // Answers the waiting sign-in.
  void Answer(LOGIN_RESULT result);

  std::string accessToken = "token";
  std::string userId = "user";
  bool logined = false;
  int logins = 0;
  int logouts = 0;

 private:
  SOCIAL_LOGIN_TYPE type_;
  LoginCallback pending_;
};

}  // namespace settings_test
