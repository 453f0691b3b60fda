#include "core/login/LoginSceneMainServices.h"

#include "core/login/LoginPlatformServices.h"
#include "core/login/MirelLoginScene.h"

namespace {

std::shared_ptr<ISocialService> ServiceOf(int loginType) {
  return LoginPlatformServices::Get().GetSoicalService(static_cast<SOCIAL_LOGIN_TYPE>(loginType));
}

}  // namespace

bool LoginSceneMainServices::HasSocialService() {
  LoginPlatformServices& platform = LoginPlatformServices::Get();
  return platform.GetSoicalService(platform.LoginedSocialType()) != nullptr;
}

void LoginSceneMainServices::ReInitSocialService() {
  Note("ReInitSocialService");
  LoginPlatformServices& platform = LoginPlatformServices::Get();
  if (auto service = platform.GetSoicalService(platform.LoginedSocialType())) service->ReInit();
}

void LoginSceneMainServices::Logout() {
  Note("Logout");
  LoginPlatformServices::Get().Logout(true);
}

void LoginSceneMainServices::ShowSocialLoginButtons(bool socialLogout, bool hideConnecting) {
  MainSceneServices::ShowSocialLoginButtons(socialLogout, hideConnecting);
  if (MirelLoginScene* scene = MirelLoginScene::Current()) scene->ShowSocialLoginButtons(socialLogout, hideConnecting);
}

void LoginSceneMainServices::HideLoginConnecting() {
  MainSceneServices::HideLoginConnecting();
  if (MirelLoginScene* scene = MirelLoginScene::Current()) scene->HideConnecting();
}

bool LoginSceneMainServices::IsLoginStartReady() {
  MirelLoginScene* scene = MirelLoginScene::Current();
  return scene && scene->IsStartReady();
}

void LoginSceneMainServices::ShowLoginStartMenu() {
  MainSceneServices::ShowLoginStartMenu();
  if (MirelLoginScene* scene = MirelLoginScene::Current()) scene->OnShowStartMenu();
}

void LoginSceneMainServices::StopLoginProcess() {
  MainSceneServices::StopLoginProcess();
  if (MirelLoginScene* scene = MirelLoginScene::Current()) scene->StopLoginProcess();
}

void LoginSceneMainServices::ShowLoginFailPopup(const std::string& text, std::function<void()> onConfirm) {
  MirelLoginScene* scene = MirelLoginScene::Current();
  if (!scene) {
    MainSceneServices::ShowLoginFailPopup(text, std::move(onConfirm));
    return;
  }
  Note("ShowLoginFailPopup:" + text);
  scene->ShowPopup(text, "", false, std::move(onConfirm), nullptr);
}

void LoginSceneMainServices::HideLoginScene() {
  MainSceneServices::HideLoginScene();
  if (MirelLoginScene* scene = MirelLoginScene::Current()) scene->Hide();
}

bool LoginSceneMainServices::HasSocialServiceOf(int loginType) { return ServiceOf(loginType) != nullptr; }

bool LoginSceneMainServices::IsSocialServiceSignedIn(int loginType) {
  auto service = ServiceOf(loginType);
  return service && service->IsLogined();
}

void LoginSceneMainServices::SocialServiceSignOut(int loginType) {
  Note("SocialServiceSignOut:" + std::to_string(loginType));
  if (auto service = ServiceOf(loginType)) service->Logout();
}

void LoginSceneMainServices::SocialServiceSignIn(int loginType, SocialSignInResult onResult) {
  Note("SocialServiceSignIn:" + std::to_string(loginType));
  auto service = ServiceOf(loginType);
  if (!service) return;
  service->SocialLogin([onResult = std::move(onResult)](const SocialLoginResult& result) {
    if (onResult) onResult(result.AccessToken, result.UserID);
  });
}
