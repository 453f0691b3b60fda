#pragma once

#include <cstdint>
#include <vector>

#include "core/MirelLobbyMain.h"

// A lobby for tests of the main scene and of creation: keeps what reaches
// it and answers the last slot from `lastSlot`. Put it on an object and
// into MirelHelper::lobbyMain.
class TestLobbyMain : public MirelLobbyMain {
 public:
  void OnLoginResult(const KVNF::LoginResult& loginResult) override;
  void OnDeleteCharacter(const KVNF::sc_login_delete_pc_res& res) override;
  void OnCheckDuplicatePCNameResult(const KVNF::sc_check_duplicate_pc_name_res& res) override;
  int GetLastCharacterSlotIndex() const override;
  void SetTopbarActive(bool active) override;
  void ResetModelCamera() override;

  int lastSlot = 0;
  std::vector<std::int64_t> loginResultUserIds;
  std::vector<int> deleteResults;
  std::vector<int> nameCheckResults;
  int topbarShown = 0, topbarHidden = 0, cameraResets = 0;
};
