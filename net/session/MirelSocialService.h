#pragma once

#include <functional>
#include <string>

#include "net/session/SOCIAL_LOGIN_TYPE.h"

// A sign-in service as the session sees it (the login manager's attached
// service): its type, its sign-in, and what it hands to the game login.
class MirelSocialService {
 public:
  virtual ~MirelSocialService() = default;
  virtual SOCIAL_LOGIN_TYPE SocialLoginType() const = 0;
  // Runs the service's sign-in and calls back with its success flag.
  virtual void Login(std::function<void(bool success)> onResult) = 0;
  virtual std::string AccessToken() const = 0;
  virtual std::string UserId() const = 0;
};
