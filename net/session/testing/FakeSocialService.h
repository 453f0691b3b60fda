/*
 * A test sets the two flags, runs the code that signs in, and then reads the counters and the
 * signed-in state.
 */
#pragma once

#include <string>

#include "services/ISocialService.h"

// A scripted sign-in service.
class FakeSocialService : public ISocialService {
 public:
  FakeSocialService(SOCIAL_LOGIN_TYPE type, std::string userId, std::string token = "token");
  SOCIAL_LOGIN_TYPE SocialLoginType() const override;
  bool IsLogging() const override;
  bool IsLogined() const override;
  void SocialLogin(LoginCallback onResult) override;
  void Logout() override;
  // Answers the sign-in held back (answerAtOnce false).
  void AnswerPending();
  std::string AccessToken() const override;
  std::string UserId() const override;

  // Read when the answer is given, so it can still be changed while a sign-in is held back.
  bool succeed = true;
  bool answerAtOnce = true;
  int logins = 0;
  int logouts = 0;
  bool logined = false;
  // Empty when no sign-in is waiting.
  LoginCallback pending;

 private:
  void Answer(LoginCallback onResult);

  SOCIAL_LOGIN_TYPE type_;
  std::string userId_;
  std::string token_;
};
