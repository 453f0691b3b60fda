#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/SocialLoginTypes.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UILoginStartReadyContext;

// The panel shown after a successful game login: the dimension the player
// will enter, the mark of the platform account in use, and the change
// server, change account and start buttons. The buttons only announce
// their presses, which the login scene observes.
class UILoginStartReady : public UIWindow {
 public:
  UILoginStartReady();
  ~UILoginStartReady() override;

  // Set in the template.
  engine::Ref<engine::Text> _selectedServerText;
  engine::Ref<engine::Button> _changeServerBtn;
  engine::Ref<engine::Text> _selectedServerBtnTitleText;
  engine::Ref<engine::Button> _changeSocialBtn;
  engine::Ref<engine::Text> _changeSocialBtnTitleText;
  engine::Ref<engine::Image> loginedGoogleIcon;
  engine::Ref<engine::Image> loginedAppleIcon;
  engine::Ref<engine::Image> loginedSteamIcon;
  engine::Ref<engine::Image> loginedPlayGamesIcon;
  engine::Ref<engine::Image> loginedGameCenterIcon;
  engine::Ref<engine::Button> _startButton;

  // What the panel's buttons announce; the login scene observes them.
  engine::Event<> ChangeServerPressed;
  engine::Event<> ChangeSocialPressed;
  engine::Event<> StartPressed;

  // Fetches and shows the current dimension, then marks the account type.
  void SetSocialLoginedType(SOCIAL_LOGIN_TYPE socialLoginType);
  void SetSelectedServerText(const std::string& serverName);
  const std::string& SelectedServerText() const;
  // The server and start buttons together.
  void SetActiveButton(bool isActive);
  void SetButtonInteracion(bool isInteractable);

  // The clicks as the bound buttons run them.
  void ClickChangeServer();
  void ClickChangeSocial();
  void ClickStart();

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::unique_ptr<UILoginStartReadyContext> _context;
};
