#pragma once

#include <functional>
#include <map>
#include <memory>

#include "services/ISocialService.h"
#include "services/testing/RecordingPlatform.h"

class LoginManager;
class PlatformServices;

namespace logintest {

// The platform of the login tests: the real sign-in registry and login
// manager (PlatformServices) behind the recording double, which notes the
// sign-in calls and keeps the sound, terms and attribution calls.
class LoginTestPlatform : public RecordingPlatform {
 public:
  LoginTestPlatform();
  ~LoginTestPlatform() override;
  PlatformServices& Real();
  LoginManager& Login();
  // Back to a fresh registry and login manager, whose stand-ins keep their
  // secrets in a folder of the test's own.
  void Reset();
  // A test's own service of a type: the screen finds it in place of the
  // stand-in of that type.
  void Add(std::shared_ptr<ISocialService> service);
  std::shared_ptr<ISocialService> GetSoicalService(SOCIAL_LOGIN_TYPE type) override;
  // The terms popup is not the sign-in's: the double keeps its actions.
  void ShowTermPopup(std::function<void()> onClose, std::function<void()> onStart) override;
  // A test attaches a service without a game login through `attached`.
  std::shared_ptr<ISocialService> AttachedSocialService() override;

 private:
  std::unique_ptr<PlatformServices> real_;
  std::map<SOCIAL_LOGIN_TYPE, std::shared_ptr<ISocialService>> fakes_;
};

}  // namespace logintest
