// The quest teleport in the field server: the character is taken to where
// the quest it follows leads, for a scroll above the free level; what it
// cannot be taken to, or cannot pay for, is refused and moves nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/connector/records/quest.pb.h"
#include "tools/devfield/DevFieldQuestTeleport.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldQuestTeleport;
using devfield::DevItemCatalog;

constexpr int kScroll = 7000;
constexpr int kFollow = 5;  // the quest action that sets the auto-quest target

// The tester (level 8, above the free level 5) holds one move scroll; its
// taken-up quest "settle_100_1" leads to a point of the second capsule,
// "daily_m_100_1" nowhere.
class DevFieldQuestTeleportTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void Adjust(devfield::DevFieldScenario& s) override {
    s.actorMoves = nlohmann::json{{"freeLevel", freeLevel_}, {"scrollKey", kScroll}};
    DevItemCatalog::Kind scroll;
    scroll.key = kScroll;
    scroll.filter = 22;
    scroll.stackMax = 999;
    s.items.kinds.push_back(scroll);
    s.items.start.push_back({kScroll, 1, DevItemCatalog::kUserInven});
    for (nlohmann::json& quest : s.quests) {
      if (quest.value("id", "") == "settle_100_1") {
        quest["worldmap"] = nlohmann::json::array({{{"status", 2}, {"cuid", "cap2"}, {"points", {{4, 0, 3}}}}});
      }
    }
  }
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    tester = &Join("dev");
  }
  void Follow(const std::string& quest) {
    KVNF::cs_quest_action_req req;
    req.set_quest_id(quest);
    req.set_action(kFollow);
    tester->Send(req);
    const auto res = tester->Next<KVNF::sc_quest_action_res>();
    ASSERT_TRUE(res);
    ASSERT_EQ(res->result(), 0);
  }
  int Teleport() {
    tester->Send(KVNF::cs_move_immediately_req());
    const auto res = tester->Next<KVNF::sc_move_immediately_res>();
    return res ? res->result() : -1;
  }
  std::int64_t Scrolls() { return tester->Held(DevItemCatalog::kUserInven, kScroll); }

  int freeLevel_ = 5;
  devfield::testing::DevFieldPlayer* tester = nullptr;
};

// The free level is the tester's own.
class DevFieldFreeQuestTeleportTest : public DevFieldQuestTeleportTest {
 protected:
  DevFieldFreeQuestTeleportTest() { freeLevel_ = 8; }
};

TEST_F(DevFieldQuestTeleportTest, TheFollowedQuestsPlaceIsReachedForAScroll) {
  Follow("settle_100_1");
  if (HasFatalFailure()) return;
  ASSERT_EQ(Teleport(), 0);
  const auto entered = tester->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(entered) << "no channel entry to the quest's place";
  ASSERT_EQ(entered->field().map_cuid_list_size(), 1);
  EXPECT_EQ(entered->field().map_cuid_list(0), "cap2");
  EXPECT_FLOAT_EQ(entered->dest_pos().x(), 4);
  EXPECT_FLOAT_EQ(entered->dest_pos().z(), 3);
  ASSERT_TRUE(tester->Follow(*entered));
  EXPECT_EQ(Scrolls(), 0) << "the scroll is spent";

  // Without a scroll left the next one is refused.
  EXPECT_EQ(Teleport(), DevFieldQuestTeleport::kNoScroll);
  EXPECT_FALSE(tester->Next<KVNF::sc_channel_enter_res>(200));
}

TEST_F(DevFieldQuestTeleportTest, TeleportsToNowhereAreRefusedAndCostNothing) {
  struct Case {
    const char* followed;  // nullptr: nothing followed
    int result;
  };
  for (const Case c : {Case{nullptr, DevFieldQuestTeleport::kNotFollowing},
                       Case{"main_100_1_1", DevFieldQuestTeleport::kNotFollowing},  // not taken up
                       Case{"daily_m_100_1", DevFieldQuestTeleport::kNoPlace}, Case{"", DevFieldQuestTeleport::kNotFollowing}}) {
    SCOPED_TRACE(c.followed ? c.followed : "(none)");
    if (c.followed) Follow(c.followed);
    EXPECT_EQ(Teleport(), c.result);
    EXPECT_FALSE(tester->Next<KVNF::sc_channel_enter_res>(200)) << "the character is moved";
    EXPECT_EQ(Scrolls(), 1);
  }
}

TEST_F(DevFieldFreeQuestTeleportTest, AtTheFreeLevelTheTeleportKeepsTheScroll) {
  Follow("settle_100_1");
  if (HasFatalFailure()) return;
  ASSERT_EQ(Teleport(), 0);
  ASSERT_TRUE(tester->Next<KVNF::sc_channel_enter_res>());
  EXPECT_EQ(Scrolls(), 1);
}

}  // namespace
