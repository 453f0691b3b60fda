// The guardian's command mode in the field server: the relay start names
// it, a change is answered, kept and pushed, a mode that is no mode is
// refused and changes nothing.
#include <gtest/gtest.h>

#include <optional>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "tools/devfield/DevFieldGuardianMode.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldGuardianMode;

class DevFieldGuardianModeTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    player = &Join("dev", KVNF::cs_channel_relaystart_req{}, &entered);
  }
  std::optional<KVNF::sc_guardian_mode_change_res> Change(int mode) {
    KVNF::cs_guardian_mode_change_req req;
    req.set_context(7);
    req.set_type(mode);
    player->Send(req);
    return player->Next<KVNF::sc_guardian_mode_change_res>();
  }

  // The mode of the next control update that names the guardian's; -1
  // for none.
  int GuardianPush() {
    const auto push = player->NextWhere<KVNF::sc_channel_update_push>([](const KVNF::sc_channel_update_push& p) {
      return p.controlupdate_size() > 0 && p.controlupdate(0).has_update_ai_state_guardian();
    });
    return push ? push->controlupdate(0).update_ai_state_guardian().type() : -1;
  }

  devfield::testing::DevFieldPlayer* player = nullptr;
  KVNF::sc_channel_relaystart_res entered;
};

TEST_F(DevFieldGuardianModeTest, TheRelayStartNamesTheFirstModeAndAChangeIsKeptAndPushed) {
  ASSERT_TRUE(entered.control().has_ai_state_guardian());
  EXPECT_EQ(entered.control().ai_state_guardian().type(), DevFieldGuardianMode::kFirstMode);

  const auto res = Change(2);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->context(), 7);
  EXPECT_EQ(res->result(), 0);
  EXPECT_EQ(res->type(), 2);
  EXPECT_EQ(GuardianPush(), 2);
}

TEST_F(DevFieldGuardianModeTest, AModeThatIsNoModeIsRefusedAndChangesNothing) {
  ASSERT_EQ(Change(2)->result(), 0);
  ASSERT_EQ(GuardianPush(), 2);
  for (int bad : {0, 3, -1}) {
    const auto res = Change(bad);
    ASSERT_TRUE(res) << bad;
    EXPECT_EQ(res->result(), DevFieldGuardianMode::kBadMode) << bad;
    EXPECT_EQ(res->type(), 2) << "the kept mode";
  }
  ASSERT_EQ(Change(1)->result(), 0);
  EXPECT_EQ(GuardianPush(), 1);
}

}  // namespace
