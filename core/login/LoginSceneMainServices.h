#pragma once

#include <functional>
#include <string>

#include "core/lobby/LobbyMainSceneServices.h"

// The main scene's services with the parts the login flow owns filled in:
// the calls into the login scene (sign-in buttons, connecting view, start
// menu, login process, failure popup, hiding it) go to the loaded
// MirelLoginScene. The lobby's and the core's
// parts come from the bases. The app installs it as the main scene's
// services.
class LoginSceneMainServices : public LobbyMainSceneServices {
 public:
  void ShowSocialLoginButtons(bool socialLogout, bool hideConnecting) override;
  void HideLoginConnecting() override;
  bool IsLoginStartReady() override;
  void ShowLoginStartMenu() override;
  void StopLoginProcess() override;
  void ShowLoginFailPopup(const std::string& text, std::function<void()> onConfirm) override;
  void HideLoginScene() override;
};
