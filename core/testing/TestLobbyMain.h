#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/MirelLobbyMain.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/shared_accounts.pb.h"

// A lobby for tests of the main scene and of creation: keeps what reaches
// it and answers the last slot from `lastSlot`. Put it on an object and
// into MirelHelper::lobbyMain.
class TestLobbyMain : public MirelLobbyMain {
 public:
  void OnLoginResult(const KVNF::LoginResult& loginResult) override {
    loginResultUserIds.push_back(loginResult.userinfo().id());
  }
  void OnDeleteCharacter(const KVNF::sc_login_delete_pc_res& res) override { deleteResults.push_back(res.result()); }
  void OnCheckDuplicatePCNameResult(const KVNF::sc_check_duplicate_pc_name_res& res) override {
    nameCheckResults.push_back(res.result());
  }
  int GetLastCharacterSlotIndex() const override { return lastSlot; }
  void SetTopbarActive(bool active) override { ++(active ? topbarShown : topbarHidden); }
  void ResetModelCamera() override { ++cameraResets; }

  int lastSlot = 0;
  std::vector<std::int64_t> loginResultUserIds;
  std::vector<int> deleteResults;
  std::vector<int> nameCheckResults;
  int topbarShown = 0, topbarHidden = 0, cameraResets = 0;
};
