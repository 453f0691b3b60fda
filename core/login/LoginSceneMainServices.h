#pragma once

#include <functional>
#include <string>

#include "core/lobby/LobbyMainSceneServices.h"

// The main scene's services with the parts the login flow owns filled in:
// the calls into the login scene (sign-in buttons, connecting view, start
// menu, login process, failure popup, hiding it) go to the loaded
// MirelLoginScene, and the sign-in manager's calls go to the login manager
// and social services of LoginPlatformServices. The lobby's and the core's
// parts come from the bases. The app installs it as the main scene's
// services.
class LoginSceneMainServices : public LobbyMainSceneServices {
 public:
  bool HasSocialService() override;
  void ReInitSocialService() override;
  bool HasLoginManager() override { return true; }
  void Logout() override;
  void ShowSocialLoginButtons(bool socialLogout, bool hideConnecting) override;
  void HideLoginConnecting() override;
  bool IsLoginStartReady() override;
  void ShowLoginStartMenu() override;
  void StopLoginProcess() override;
  void ShowLoginFailPopup(const std::string& text, std::function<void()> onConfirm) override;
  void HideLoginScene() override;
  bool HasSocialServiceOf(int loginType) override;
  bool IsSocialServiceSignedIn(int loginType) override;
  void SocialServiceSignOut(int loginType) override;
  void SocialServiceSignIn(int loginType, SocialSignInResult onResult) override;
};
