/*
 * Signs in with a typed user id alone, without a server. The callback runs before SocialLogin
 * returns.
 */
#include "core/login/DevelopSocialService.h"

#include "engine/io/Prefs.h"

DevelopSocialService::DevelopSocialService()
    : userId_(engine::Prefs::Instance().GetString(kUserIdPreference)) {}

void DevelopSocialService::SocialLogin(LoginCallback onResult) {
  SocialLoginResult result;
  result.UserID = userId_;
  logined_ = !userId_.empty();
  result.Success = logined_;
  result.Result = logined_ ? LOGIN_RESULT::LOGIN_OK : LOGIN_RESULT::LOGIN_FAILED;
  if (onResult) onResult(result);
}

// The sign-in flag keeps its value until the next SocialLogin or Logout.
void DevelopSocialService::SetUserID(const std::string& userId) {
  userId_ = userId;
  engine::Prefs::Instance().SetString(kUserIdPreference, userId);
}
