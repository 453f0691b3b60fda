/*
 * Stands in for a sign-in provider whose reply the test controls. SocialLogin only stores the
 * callback; Answer later builds the result, updates the signed-in state and calls it.
 */
#include "settings/testing/ScriptedSocialService.h"

#include <utility>

namespace settings_test {

ScriptedSocialService::ScriptedSocialService(SOCIAL_LOGIN_TYPE type) : type_(type) {}

SOCIAL_LOGIN_TYPE ScriptedSocialService::SocialLoginType() const { return type_; }

std::string ScriptedSocialService::AccessToken() const { return logined ? accessToken : std::string(); }

std::string ScriptedSocialService::UserId() const { return logined ? userId : std::string(); }

// The stored callback is itself the waiting state, so there is no separate flag to keep in step.
bool ScriptedSocialService::IsLogging() const { return static_cast<bool>(pending_); }

bool ScriptedSocialService::IsLogined() const { return logined; }

void ScriptedSocialService::SocialLogin(LoginCallback onResult) {
  ++logins;
  pending_ = std::move(onResult);
}

void ScriptedSocialService::Logout() {
  ++logouts;
  logined = false;
}

void ScriptedSocialService::Answer(LOGIN_RESULT result) {
  // Taken out and cleared before the call, so a callback that signs in again keeps its new
  // request.
  LoginCallback callback = std::move(pending_);
  pending_ = nullptr;
  SocialLoginResult r;
  r.Result = result;
  r.Success = result == LOGIN_RESULT::LOGIN_OK || result == LOGIN_RESULT::LOGIN_ALREADY_OK;
  r.SocialLoginType = type_;
  // A failed answer also ends an earlier signed-in state.
  logined = r.Success;
  if (r.Success) {
    r.AccessToken = accessToken;
    r.UserID = userId;
  }
  if (callback) callback(r);
}

}  // namespace settings_test
