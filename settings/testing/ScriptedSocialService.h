#pragma once

// A sign-in service for the settings screens' tests: its type and user id
// are set by the test, a sign-in waits until the test answers it with a
// result, and sign-ins and sign-outs are counted. Header-only.

#include <string>
#include <utility>

#include "services/ISocialService.h"

namespace settings_test {

class ScriptedSocialService : public ISocialService {
 public:
  explicit ScriptedSocialService(SOCIAL_LOGIN_TYPE type) : type_(type) {}

  SOCIAL_LOGIN_TYPE SocialLoginType() const override { return type_; }
  std::string AccessToken() const override { return logined ? accessToken : std::string(); }
  std::string UserId() const override { return logined ? userId : std::string(); }
  bool IsLogging() const override { return static_cast<bool>(pending_); }
  bool IsLogined() const override { return logined; }
  void SocialLogin(LoginCallback onResult) override {
    ++logins;
    pending_ = std::move(onResult);
  }
  void Logout() override {
    ++logouts;
    logined = false;
  }

  // Answers the waiting sign-in.
  void Answer(LOGIN_RESULT result) {
    LoginCallback callback = std::move(pending_);
    pending_ = nullptr;
    SocialLoginResult r;
    r.Result = result;
    r.Success = result == LOGIN_RESULT::LOGIN_OK || result == LOGIN_RESULT::LOGIN_ALREADY_OK;
    r.SocialLoginType = type_;
    logined = r.Success;
    if (r.Success) {
      r.AccessToken = accessToken;
      r.UserID = userId;
    }
    if (callback) callback(r);
  }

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
