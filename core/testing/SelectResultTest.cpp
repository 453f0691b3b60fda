/*
 * Adds a fresh player and a recording world to the account fixture and builds select answers for
 * it. The world is provided by hand, so tear-down must withdraw it before the fixture's members
 * are destroyed.
 */
#include "core/testing/SelectResultTest.h"

#include "core/MirelPlayer.h"
#include "net/connector/records/login.pb.h"

namespace core_test {

SelectResultTest::SelectResultTest() = default;
SelectResultTest::~SelectResultTest() = default;

void SelectResultTest::SetUp() {
  MainSceneAccountTest::SetUp();
  MirelPlayer::ResetForTests();
  FaceSlot<WorldFace>::Provide(&world_);
}

void SelectResultTest::TearDown() {
  FaceSlot<WorldFace>::Provide(nullptr);
  MirelPlayer::ResetForTests();
  MainSceneAccountTest::TearDown();
}

// User and character are filled in whatever the code, so an answer with a failure code carries
// them too.
KVNF::sc_login_select_pc_res SelectResultTest::Result(int code) {
  KVNF::sc_login_select_pc_res res;
  res.set_result(code);
  res.mutable_login_result()->mutable_userinfo()->set_id(77);
  res.mutable_login_result()->mutable_pcinfo()->set_id(1001);
  return res;
}

int SelectResultTest::Prepared() const { return world_.Count("OnPrepareChannelEnter"); }

}  // namespace core_test
