#pragma once

#include <string>

#include "core/login/LoginSceneMainServices.h"

// The main scene's services as the client runs them: its popups and busy
// indicator go through the UI framework's face (message boxes of
// UIPopupManager on the two views of SystemPopupViews, built when the main
// scene initialises its UI and ticked with its frame; the busy indicator
// of UIThrobber).
class ClientMainSceneServices : public LoginSceneMainServices {
 public:
  void InitUI() override;
  void UpdateFrame() override;
  bool IsPopup(const std::string& guid) override;
  void ShowPopup(Popup popup) override;
  void StartIndicator() override;
  void StopIndicator() override;
};
