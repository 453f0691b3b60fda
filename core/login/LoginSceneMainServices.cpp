/*
 * Passes the main scene's login calls on to the login scene, which is looked up through
 * MirelLoginScene::Current() on each call because it may be absent. Most methods run the
 * MainSceneServices version first and then the scene's, so the base's part happens with or without
 * a scene. The failure popup instead goes to one of the two.
 */
#include "core/login/LoginSceneMainServices.h"

#include "core/login/MirelLoginScene.h"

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
  // Without a login scene the answer is false.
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
  // One popup per failure: the base shows it only when there is no scene to do so.
  if (!scene) {
    MainSceneServices::ShowLoginFailPopup(text, std::move(onConfirm));
    return;
  }
  // The base is not called on this path, so the call is noted here.
  Note("ShowLoginFailPopup:" + text);
  scene->ShowPopup(text, "", false, std::move(onConfirm), nullptr);
}

void LoginSceneMainServices::HideLoginScene() {
  MainSceneServices::HideLoginScene();
  if (MirelLoginScene* scene = MirelLoginScene::Current()) scene->Hide();
}
