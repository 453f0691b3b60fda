#pragma once

#include <string>

#include "services/ISocialService.h"

namespace logintest {

// A social sign-in service that answers as the test says; with `hold` it
// keeps the answer back until Answer().
class HeldSocialService : public ISocialService {
 public:
  explicit HeldSocialService(SOCIAL_LOGIN_TYPE type);
  SOCIAL_LOGIN_TYPE SocialLoginType() const override;
  bool IsLogging() const override;
  bool IsLogined() const override;
  void SocialLogin(LoginCallback onResult) override;
  void Answer();
  void Logout() override;
  void ReInit() override;
  std::string AccessToken() const override;
  std::string UserId() const override;

  bool logging = false;
  bool logined = false;
  bool hold = false;
  LOGIN_RESULT result = LOGIN_RESULT::LOGIN_OK;
  LoginCallback pending;
  int logins = 0, logouts = 0, reinits = 0;

 private:
  SOCIAL_LOGIN_TYPE type_;
};

}  // namespace logintest
