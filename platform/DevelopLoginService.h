#pragma once

#include <string>

#include "services/ISocialService.h"

// The development sign-in: any typed account id, no access token. Only a
// local development server accepts its game login (the session sends it
// only with the developer option). The typed id is kept as a preference so
// that the input field shows it again at the next start; the signed-in flag
// lives in memory only.
class DevelopLoginService final : public ISocialService {
 public:
  static constexpr const char* DEVELOP_USER_ID_PROP_NAME = "DEVELP_USER_ID";

  // Reads the typed id back from the preferences.
  void Init() override;
  void ReInit() override { Init(); }
  bool IsInitialized() const override { return initialized_; }
  SOCIAL_LOGIN_TYPE SocialLoginType() const override { return SOCIAL_LOGIN_TYPE::NONE; }
  bool IsLogging() const override { return false; }
  bool IsLogined() const override { return logined_; }
  // Answers success at once, before it returns; the login scene refuses an
  // empty id before it gets here.
  void SocialLogin(LoginCallback onResult) override;
  void Logout() override { logined_ = false; }
  std::string AccessToken() const override { return {}; }
  std::string UserId() const override { return userId_; }
  void SetUserID(const std::string& userId) override;

 private:
  std::string userId_;
  bool initialized_ = false;
  bool logined_ = false;
};
