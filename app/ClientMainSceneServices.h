#pragma once

#include <string>

#include "core/login/LoginSceneMainServices.h"

// The main scene's services as the client runs them: the popups the main
// scene asks for are real message boxes of the UI framework (UIPopupManager
// on the two views of SystemPopupViews, built when the main scene
// initialises its UI and ticked with its frame), and IsPopup answers from
// the popup manager. Every call is still recorded in `calls`. The busy
// indicator stays the base's record: UIThrobber opens its view through the
// view manager from a template, neither of which the client has headless.
class ClientMainSceneServices : public LoginSceneMainServices {
 public:
  void InitUI() override;
  void UpdateFrame() override;
  bool IsPopup(const std::string& guid) override;
  void ShowPopup(Popup popup) override;
};
