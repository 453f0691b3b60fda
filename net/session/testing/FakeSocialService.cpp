/*
 * Answers sign-ins from preset flags, either inside SocialLogin or later through AnswerPending;
 * both ways end in Answer.
 */
#include "net/session/testing/FakeSocialService.h"

#include <utility>

FakeSocialService::FakeSocialService(SOCIAL_LOGIN_TYPE type, std::string userId, std::string token)
    : type_(type), userId_(std::move(userId)), token_(std::move(token)) {}

SOCIAL_LOGIN_TYPE FakeSocialService::SocialLoginType() const { return type_; }

bool FakeSocialService::IsLogging() const { return false; }

bool FakeSocialService::IsLogined() const { return logined; }

void FakeSocialService::SocialLogin(LoginCallback onResult) {
  ++logins;
  if (answerAtOnce) {
    Answer(std::move(onResult));
  } else {
    // There is one slot: a second sign-in before AnswerPending replaces the first, whose callback
    // is then never called.
    pending = std::move(onResult);
  }
}

void FakeSocialService::Logout() {
  ++logouts;
  logined = false;
}

void FakeSocialService::AnswerPending() {
  if (!pending) return;
  // The slot is emptied before the callback runs, so a callback that signs in again can fill it
  // anew.
  LoginCallback callback = std::move(pending);
  pending = nullptr;
  Answer(std::move(callback));
}

std::string FakeSocialService::AccessToken() const { return token_; }

std::string FakeSocialService::UserId() const { return userId_; }

void FakeSocialService::Answer(LoginCallback onResult) {
  SocialLoginResult result;
  result.Success = succeed;
  result.Result = succeed ? LOGIN_RESULT::LOGIN_OK : LOGIN_RESULT::LOGIN_FAILED;
  result.AccessToken = token_;
  result.UserID = userId_;
  // Updated before the callback, which therefore already sees the new state.
  logined = succeed;
  onResult(result);
}
