/*
 * Stores the ids and result codes taken from the server's answers and counts the top bar and
 * camera calls, without running any real lobby behaviour.
 */
#include "core/testing/TestLobbyMain.h"

#include "net/connector/records/login.pb.h"
#include "net/connector/records/shared_accounts.pb.h"

void TestLobbyMain::OnLoginResult(const KVNF::LoginResult& loginResult) {
  loginResultUserIds.push_back(loginResult.userinfo().id());
}

void TestLobbyMain::OnDeleteCharacter(const KVNF::sc_login_delete_pc_res& res) { deleteResults.push_back(res.result()); }

void TestLobbyMain::OnCheckDuplicatePCNameResult(const KVNF::sc_check_duplicate_pc_name_res& res) {
  nameCheckResults.push_back(res.result());
}

int TestLobbyMain::GetLastCharacterSlotIndex() const { return lastSlot; }

// The conditional picks one of the two counters itself, not a copy, so the increment lands in the
// field.
void TestLobbyMain::SetTopbarActive(bool active) { ++(active ? topbarShown : topbarHidden); }

void TestLobbyMain::ResetModelCamera() { ++cameraResets; }
