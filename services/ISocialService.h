#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/SocialLoginTypes.h"

namespace engine {
class Sprite;
}

// A social sign-in service of the platform services: its type and state,
// its sign-in with the full result, sign-out, re-initialisation after a
// return from the background, and what it hands to the game login (access
// token and user id). The login manager attaches it to the game login; the
// session signs in with it again on a reconnect.
class ISocialService {
 public:
  using LoginCallback = std::function<void(const SocialLoginResult&)>;

  virtual ~ISocialService() = default;
  // Prepares the service once; safe to call again.
  virtual void Init() {}
  virtual bool IsInitialized() const { return true; }
  virtual SOCIAL_LOGIN_TYPE SocialLoginType() const = 0;
  virtual std::string AccessToken() const = 0;
  virtual std::string UserId() const = 0;

  virtual bool IsLogging() const = 0;
  virtual bool IsLogined() const = 0;
  // Signs in and calls back with the result (on the main thread).
  virtual void SocialLogin(LoginCallback onResult) = 0;
  virtual void Logout() = 0;
  virtual void ReInit() {}
  virtual std::string UserID() const { return UserId(); }
  // Only the development service takes a typed user id.
  virtual void SetUserID(const std::string& userId) { (void)userId; }
  // The account picture the service loaded, or none.
  virtual std::shared_ptr<engine::Sprite> AvatarIconSprite() const { return nullptr; }

  // The sign-in reduced to its success flag.
  void Login(std::function<void(bool success)> onResult) {
    SocialLogin([onResult = std::move(onResult)](const SocialLoginResult& result) {
      if (onResult) onResult(result.Success);
    });
  }
};
