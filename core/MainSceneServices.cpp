#include "core/MainSceneServices.h"

#include "core/MirelMainScene.h"

#include "net/connector/records/login.pb.h"

namespace {
MainSceneServices* installed = nullptr;
}

MainSceneServices& MainSceneServices::Get() {
  static MainSceneServices standIn;
  return installed ? *installed : standIn;
}

void MainSceneServices::Install(MainSceneServices* services) { installed = services; }

void MainSceneServices::LobbyOnLoginResult(const KVNF::LoginResult& loginResult) {
  Note("LobbyOnLoginResult:" + std::to_string(loginResult.userinfo().id()));
}


void MainSceneServices::ApplyStoredLanguage() {
  Note("ApplyStoredLanguage");
  MirelMainScene::SettingLanguage();
}
