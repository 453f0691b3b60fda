/*
 * Shows the player's dimension and account mark and passes button presses on as events. Awake
 * writes the two fixed labels and Start binds the three buttons. SetSocialLoginedType sets the
 * context going, which fills in the server name and shows the server and start buttons, either at
 * once or when the dimension list arrives. Parts of the template that are not set are skipped.
 */
#include "core/login/UILoginStartReady.h"

#include "core/login/UILoginStartReadyContext.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"

namespace {

void SetShown(engine::Image* image, bool shown) {
  if (image) image->sceneObject()->SetActive(shown);
}

void ShowButton(engine::Button* button, bool shown) {
  if (button) button->sceneObject()->SetActive(shown);
}

}  // namespace

UILoginStartReady::UILoginStartReady() : _context(std::make_unique<UILoginStartReadyContext>()) {}
// Defined here because the header only declares the context class, and unique_ptr needs the
// complete type to delete it.
UILoginStartReady::~UILoginStartReady() = default;

void UILoginStartReady::Awake() {
  if (_selectedServerBtnTitleText) _selectedServerBtnTitleText->SetText(StringsFace::Text("comn_server"));
  if (_changeSocialBtnTitleText) _changeSocialBtnTitleText->SetText(StringsFace::Text("comn_account"));
}

void UILoginStartReady::Start() {
  if (_changeServerBtn) _changeServerBtn->onClick.Add(this, &UILoginStartReady::ClickChangeServer);
  if (_changeSocialBtn) _changeSocialBtn->onClick.Add(this, &UILoginStartReady::ClickChangeSocial);
  if (_startButton) _startButton->onClick.Add(this, &UILoginStartReady::ClickStart);
}

void UILoginStartReady::ClickChangeServer() {
  ChangeServerPressed.Invoke();
}
void UILoginStartReady::ClickChangeSocial() {
  ChangeSocialPressed.Invoke();
}
void UILoginStartReady::ClickStart() {
  StartPressed.Invoke();
}

void UILoginStartReady::SetSocialLoginedType(SOCIAL_LOGIN_TYPE socialLoginType) {
  // With a loaded list the server name is set before this returns, otherwise by a later callback;
  // the account marks below do not wait for it.
  _context->Initialize(this);
  // All marks go off first, so a change of account type never leaves two shown. A type without a
  // mark here, such as FACEBOOK, leaves none.
  SetShown(loginedGoogleIcon, false);
  SetShown(loginedAppleIcon, false);
  SetShown(loginedSteamIcon, false);
  SetShown(loginedPlayGamesIcon, false);
  SetShown(loginedGameCenterIcon, false);
  switch (socialLoginType) {
    case SOCIAL_LOGIN_TYPE::PLAYGAMES: SetShown(loginedPlayGamesIcon, true); break;
    case SOCIAL_LOGIN_TYPE::GAMECENTER: SetShown(loginedGameCenterIcon, true); break;
    case SOCIAL_LOGIN_TYPE::GOOGLE: SetShown(loginedGoogleIcon, true); break;
    case SOCIAL_LOGIN_TYPE::APPLE: SetShown(loginedAppleIcon, true); break;
    case SOCIAL_LOGIN_TYPE::STEAM: SetShown(loginedSteamIcon, true); break;
    default: break;
  }
}

void UILoginStartReady::SetSelectedServerText(const std::string& serverName) {
  if (_selectedServerText) _selectedServerText->SetText(serverName);
}

const std::string& UILoginStartReady::SelectedServerText() const {
  // The method returns a reference, so the fallback text must outlive the call.
  static const std::string empty;
  return _selectedServerText ? _selectedServerText->text() : empty;
}

void UILoginStartReady::SetActiveButton(bool isActive) {
  // The change account button is left out here and in SetButtonInteracion, so it keeps its own
  // state while the other two are hidden or locked.
  ShowButton(_changeServerBtn, isActive);
  ShowButton(_startButton, isActive);
}

void UILoginStartReady::SetButtonInteracion(bool isInteractable) {
  if (_changeServerBtn) _changeServerBtn->SetInteractable(isInteractable);
  if (_startButton) _startButton->SetInteractable(isInteractable);
}
