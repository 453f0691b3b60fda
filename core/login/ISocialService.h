#pragma once

#include <functional>
#include <string>

#include "core/login/SocialLoginTypes.h"
#include "net/session/MirelSocialService.h"

// A social sign-in service as the login scene uses it: its state, its
// sign-in with the full result, sign-out and re-initialisation after a
// return from the background. It is also the session's view of a service
// (MirelSocialService), so the login manager can attach it to the game
// login and the session can sign in with it again on a reconnect.
class ISocialService : public MirelSocialService {
 public:
  using LoginCallback = std::function<void(const SocialLoginResult&)>;

  virtual bool IsLogging() const = 0;
  virtual bool IsLogined() const = 0;
  // Signs in and calls back with the result (on the main thread).
  virtual void SocialLogin(LoginCallback onResult) = 0;
  virtual void Logout() = 0;
  virtual void ReInit() {}
  virtual std::string UserID() const { return UserId(); }
  // Only the development service takes a typed user id.
  virtual void SetUserID(const std::string& userId) { (void)userId; }

  // MirelSocialService: the sign-in reduced to its success flag.
  void Login(std::function<void(bool success)> onResult) override {
    SocialLogin([onResult = std::move(onResult)](const SocialLoginResult& result) {
      if (onResult) onResult(result.Success);
    });
  }
};
