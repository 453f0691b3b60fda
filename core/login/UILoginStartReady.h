#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/SocialLoginTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UILoginStartReadyContext;

// The panel shown after a successful game login: the dimension the player
// will enter, the mark of the platform account in use, and the change
// server, change account and start buttons. The buttons only forward to
// the callbacks the login scene installs.
class UILoginStartReady : public engine::Behaviour {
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

  const std::function<void()>& OnChangeServerBtn() const { return onChangeServerBtn_; }
  void SetOnChangeServerBtn(std::function<void()> f) { onChangeServerBtn_ = std::move(f); }
  const std::function<void()>& OnClickSelectSocialButton() const { return onClickSelectSocialButton_; }
  void SetOnClickSelectSocialButton(std::function<void()> f) { onClickSelectSocialButton_ = std::move(f); }
  const std::function<void()>& OnClickStartButton() const { return onClickStartButton_; }
  void SetOnClickStartButton(std::function<void()> f) { onClickStartButton_ = std::move(f); }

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
  std::function<void()> onChangeServerBtn_;
  std::function<void()> onClickSelectSocialButton_;
  std::function<void()> onClickStartButton_;
};
