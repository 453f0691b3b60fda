/*
 * Stands in for a social sign-in in login tests: SocialLogin stores the callback, and Answer turns
 * the preset result into the reply, at once or, while hold is set, when the test calls it.
 */
#include "core/login/testing/HeldSocialService.h"

#include <utility>

namespace logintest {

HeldSocialService::HeldSocialService(SOCIAL_LOGIN_TYPE type) : type_(type) {}

SOCIAL_LOGIN_TYPE HeldSocialService::SocialLoginType() const { return type_; }

bool HeldSocialService::IsLogging() const { return logging; }

bool HeldSocialService::IsLogined() const { return logined; }

void HeldSocialService::SocialLogin(LoginCallback onResult) {
  ++logins;
  pending = std::move(onResult);
  if (!hold) Answer();
}

void HeldSocialService::Answer() {
  if (!pending) return;
  SocialLoginResult r;
  r.Result = result;
  r.Success = result == LOGIN_RESULT::LOGIN_OK || result == LOGIN_RESULT::LOGIN_ALREADY_OK;
  r.AccessToken = "token";
  r.UserID = "user-1";
  logined = r.Success;
  // The callback is moved out and pending emptied before the call, so a callback that starts
  // another SocialLogin keeps its new entry.
  auto cb = std::move(pending);
  pending = nullptr;
  cb(r);
}

void HeldSocialService::Logout() {
  ++logouts;
  logined = false;
}

void HeldSocialService::ReInit() { ++reinits; }

std::string HeldSocialService::AccessToken() const { return "token"; }

std::string HeldSocialService::UserId() const { return "user-1"; }

}  // namespace logintest
