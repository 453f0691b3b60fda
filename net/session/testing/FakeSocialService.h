#pragma once

#include <string>
#include <utility>

#include "services/ISocialService.h"

// A scripted sign-in service.
class FakeSocialService : public ISocialService {
 public:
  FakeSocialService(SOCIAL_LOGIN_TYPE type, std::string userId, std::string token = "token")
      : type_(type), userId_(std::move(userId)), token_(std::move(token)) {}
  SOCIAL_LOGIN_TYPE SocialLoginType() const override { return type_; }
  bool IsLogging() const override { return false; }
  bool IsLogined() const override { return logined; }
  void SocialLogin(LoginCallback onResult) override {
    ++logins;
    if (answerAtOnce) {
      Answer(std::move(onResult));
    } else {
      pending = std::move(onResult);
    }
  }
  void Logout() override {
    ++logouts;
    logined = false;
  }
  // Answers the sign-in held back (answerAtOnce false).
  void AnswerPending() {
    if (!pending) return;
    LoginCallback callback = std::move(pending);
    pending = nullptr;
    Answer(std::move(callback));
  }
  std::string AccessToken() const override { return token_; }
  std::string UserId() const override { return userId_; }

  bool succeed = true;
  bool answerAtOnce = true;
  int logins = 0;
  int logouts = 0;
  bool logined = false;
  LoginCallback pending;

 private:
  void Answer(LoginCallback onResult) {
    SocialLoginResult result;
    result.Success = succeed;
    result.Result = succeed ? LOGIN_RESULT::LOGIN_OK : LOGIN_RESULT::LOGIN_FAILED;
    result.AccessToken = token_;
    result.UserID = userId_;
    logined = succeed;
    onResult(result);
  }

  SOCIAL_LOGIN_TYPE type_;
  std::string userId_;
  std::string token_;
};
