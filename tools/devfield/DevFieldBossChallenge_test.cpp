// The tower boss challenge's requests in the field server: a clear choice
// without a challenge is refused, leaving is answered and puts the
// player's tower-dungeon state at rest.
#include <gtest/gtest.h>

#include <memory>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "tools/devfield/DevFieldBossChallenge.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldBossChallenge;
using devfield::DevFieldScenario;
using Player = devfield::testing::DevFieldPlayer;

class DevFieldBossChallengeTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    dev = &Join("dev");
  }
  // Sends one control request and waits for its answer. The context is chosen by the caller so
  // that each answer can be matched to its own request.
  std::optional<KVNF::sc_ttower_control_res> Control(int action, int value, std::int64_t context) {
    KVNF::cs_ttower_control_req req;
    req.set_context(context);
    req.set_action(action);
    req.set_value(value);
    dev->Send(req);
    return dev->Next<KVNF::sc_ttower_control_res>();
  }

  Player* dev = nullptr;
};

TEST_F(DevFieldBossChallengeTest, AChoiceWithoutAChallengeIsRefusedAndLeavingPutsTheStateAtRest) {
  // No challenge was started before this, which is the only situation the server knows, so the
  // choice has to come back refused.
  const auto choice = Control(DevFieldBossChallenge::kSelect, 1, 41);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->context(), 41);
  EXPECT_EQ(choice->action(), DevFieldBossChallenge::kSelect);
  EXPECT_EQ(choice->result(), DevFieldBossChallenge::kRefused);

  // A different context from the choice's shows that this is the answer to leaving and not a late
  // one.
  const auto leave = Control(DevFieldBossChallenge::kLeave, 0, 42);
  ASSERT_TRUE(leave);
  EXPECT_EQ(leave->context(), 42);
  EXPECT_EQ(leave->result(), 0);
  // The push is sent after the answer, so it is read second.
  const auto rest = dev->Next<KVNF::sc_channel_update_push>();
  ASSERT_TRUE(rest);
  ASSERT_EQ(rest->controlupdate_size(), 1);
  // Checked before the status, since an unset message would read as a default value instead of
  // failing clearly.
  ASSERT_TRUE(rest->controlupdate(0).has_update_ttower_dungeon());
  EXPECT_EQ(rest->controlupdate(0).update_ttower_dungeon().status(), DevFieldBossChallenge::kStatusNone);
}

}  // namespace
