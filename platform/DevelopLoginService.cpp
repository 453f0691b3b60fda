/*
 * Answers a sign-in on the spot with the id held in memory; SetUserID changes that id and its
 * stored preference together, and Init reads the preference back.
 */
#include "platform/DevelopLoginService.h"

#include "engine/io/Prefs.h"

void DevelopLoginService::Init() {
  userId_ = engine::Prefs::Instance().GetString(DEVELOP_USER_ID_PROP_NAME);
  initialized_ = true;
}

void DevelopLoginService::SocialLogin(LoginCallback onResult) {
  SocialLoginResult result;
  result.Success = true;
  result.Result = LOGIN_RESULT::LOGIN_OK;
  result.SocialLoginType = SOCIAL_LOGIN_TYPE::NONE;
  result.UserID = userId_;
  if (onResult) onResult(result);
  logined_ = true;
}

void DevelopLoginService::SetUserID(const std::string& userId) {
  userId_ = userId;
  engine::Prefs::Instance().SetString(DEVELOP_USER_ID_PROP_NAME, userId);
}
