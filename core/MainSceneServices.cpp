#include "core/MainSceneServices.h"

#include "core/MirelMainScene.h"

#include "net/connector/records/login.pb.h"
#include "net/connector/records/shared_accounts.pb.h"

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

void MainSceneServices::LobbyOnDeleteCharacter(const KVNF::sc_login_delete_pc_res& res) {
  Note("LobbyOnDeleteCharacter:" + std::to_string(res.result()));
}

void MainSceneServices::LobbyOnCheckDuplicatePCNameResult(const KVNF::sc_check_duplicate_pc_name_res& res) {
  Note("LobbyOnCheckDuplicatePCNameResult:" + std::to_string(res.result()));
}

void MainSceneServices::ApplyStoredLanguage() {
  Note("ApplyStoredLanguage");
  MirelMainScene::SettingLanguage();
}
