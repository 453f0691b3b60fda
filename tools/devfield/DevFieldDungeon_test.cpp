// The instant dungeons in the field server: the menu's list, a group's
// info with the cleared dungeons, control answers carrying their context,
// an entry refused beyond the cleared levels, the recommended group and
// the closed dungeons of a group type; a run played to its result.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldDungeon.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devgateway/DevGateway.h"

namespace {

using devfield::DevFieldDungeon;
using devfield::DevFieldScenario;
using devfield::DevFieldServer;
using Player = devfield::testing::DevFieldPlayer;

// Runs a whole field server behind a gateway and talks to it as a player, so each test sees what a
// client would. Subclasses change the scenario through Adjust.
class DevFieldDungeonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    std::optional<DevFieldScenario> s = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
    ASSERT_TRUE(s) << error;
    // Has to come before the scenario is moved into the server below. SetUp runs after
    // construction, so the virtual call reaches the subclass's version.
    Adjust(*s);
    ASSERT_TRUE(gw.Start());
    field = std::make_unique<DevFieldServer>(std::move(*s));
    field->Attach(gw);
    dev = std::make_unique<Player>(gw.Port());
    // The player needs the gateway's port and a field to answer it, so it connects after both are
    // up.
    ASSERT_TRUE(dev->Open());
    dev->Enter("dev");
  }
  // The scenario as the test wants it, before the field starts.
  virtual void Adjust(DevFieldScenario& scenario) { (void)scenario; }
  void TearDown() override {
    // Taken down in the reverse order of SetUp: the player goes first, then the field lets go of
    // the gateway, and the gateway stops last.
    dev.reset();
    field->Detach();
    gw.Stop();
  }
  // Sends an entry and returns its answer only; a state push that follows is left for the test to
  // fetch. The context is echoed by the server, so different numbers tie each answer to its
  // request.
  std::optional<KVNF::sc_instance_dungeon_control_res> Enter(int dungeonId, std::int64_t context) {
    KVNF::cs_instance_dungeon_control_req req;
    req.set_context(context);
    req.set_control_type(DevFieldDungeon::kEnter);
    req.set_dungeon_id(dungeonId);
    dev->Send(req);
    return dev->Next<KVNF::sc_instance_dungeon_control_res>();
  }

  // Declared first and therefore destroyed last, after the field and the player that use it.
  devgateway::DevGateway gw;
  std::unique_ptr<DevFieldServer> field;
  std::unique_ptr<Player> dev;
};

TEST_F(DevFieldDungeonTest, TheMenuAndAGroupsInfoNameTheClearedDungeons) {
  KVNF::cs_instance_dungeon_list_req list;
  list.set_group_page(1);
  dev->Send(list);
  const auto menu = dev->Next<KVNF::sc_instance_dungeon_list_res>();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->result(), 0);
  ASSERT_EQ(menu->opened_groups_size(), 1);
  const KVNF::InstanceDungeonSelectMenuInfo& group = menu->opened_groups(0);
  EXPECT_EQ(group.opend_group_type(), 1);
  ASSERT_EQ(group.group_infos_size(), 3);
  // One cleared dungeon in the group puts the limit at level 2, so the second is open and the
  // third is closed.
  EXPECT_TRUE(group.group_infos(0).clear());
  EXPECT_EQ(group.group_infos(1).is_closed(), 0);
  EXPECT_EQ(group.group_infos(2).is_closed(), 1);

  KVNF::cs_instance_dungeon_info_req info;
  info.set_group_key(101);
  dev->Send(info);
  const auto answer = dev->Next<KVNF::sc_instance_dungeon_info_res>();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->group_key(), 101);
  EXPECT_EQ(answer->fp(), 1500) << "the player's combat power";
  ASSERT_EQ(answer->instancedungeon_size(), 3);
  EXPECT_TRUE(answer->instancedungeon(0).clear());
  EXPECT_FALSE(answer->instancedungeon(1).clear());
  EXPECT_EQ(answer->instancedungeon(2).level(), 3);
  EXPECT_EQ(answer->instancedungeon(0).play_time(), 600);

  // The group key stays 0 here, so only the listed id selects, and one dungeon comes back instead
  // of three.
  KVNF::cs_instance_dungeon_info_req byId;
  byId.add_dungeon_id_list(1012);
  dev->Send(byId);
  const auto one = dev->Next<KVNF::sc_instance_dungeon_info_res>();
  ASSERT_TRUE(one);
  ASSERT_EQ(one->instancedungeon_size(), 1);
  EXPECT_EQ(one->dungeon_id_list(0), 1012);
}

// With one clear in the group, level 2 passes and level 3 is above 1 + 1. An unknown id is
// answered with a different code, as it is caught before the level rule.
TEST_F(DevFieldDungeonTest, AnEntryBeyondTheClearedLevelsIsRefused) {
  const auto open = Enter(1012, 7);
  ASSERT_TRUE(open);
  EXPECT_EQ(open->result(), 0);
  EXPECT_EQ(open->context(), 7);
  const auto closed = Enter(1013, 8);
  ASSERT_TRUE(closed);
  // The check for a running run comes before the level rule, so this code also shows that the
  // entry to 1012 left no run going.
  EXPECT_EQ(closed->result(), DevFieldDungeon::kClearLowDungeon);
  EXPECT_EQ(closed->context(), 8);
  const auto unknown = Enter(9999, 9);
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->result(), DevFieldDungeon::kInvalidState);
}

TEST_F(DevFieldDungeonTest, TheRecommendedGroupAndTheClosedDungeonsOfAType) {
  KVNF::cs_instance_dungeon_recommand_req recommend;
  recommend.set_group_type(1);
  dev->Send(recommend);
  const auto group = dev->Next<KVNF::sc_instance_dungeon_recommand_res>();
  ASSERT_TRUE(group);
  EXPECT_EQ(group->result(), 0);
  EXPECT_EQ(group->group_id(), 101);
  // No group has type 3, so the result keeps its failing start value.
  recommend.set_group_type(3);
  dev->Send(recommend);
  const auto none = dev->Next<KVNF::sc_instance_dungeon_recommand_res>();
  ASSERT_TRUE(none);
  EXPECT_NE(none->result(), 0);

  KVNF::cs_instance_dungeon_lockked_info_req locked;
  locked.set_group_type(1);
  dev->Send(locked);
  const auto closed = dev->Next<KVNF::sc_instance_dungeon_lockked_info_res>();
  ASSERT_TRUE(closed);
  // All three dungeons are expected, since the answer lists the open ones too and marks them with
  // 0.
  ASSERT_EQ(closed->info_size(), 3);
  EXPECT_EQ(closed->info(1).is_closed(), 0);
  EXPECT_NE(closed->info(2).is_closed(), 0);
}

}  // namespace

namespace {

// Covers both pushes of a dungeon with a result: the finished state after the entry and the empty
// state after leaving. Each is fetched after the control answer, in the order the server sends
// them.
TEST_F(DevFieldDungeonTest, ADungeonWithAResultEndsWhenEnteredAndLeavingEndsTheDungeon) {
  ASSERT_TRUE(Enter(1012, 7));
  const auto ended = dev->Next<KVNF::sc_channel_update_push>();
  ASSERT_TRUE(ended);
  ASSERT_EQ(ended->controlupdate_size(), 1);
  const KVNF::PCControlInstanceDungeon& state = ended->controlupdate(0).update_instance_dungeon();
  EXPECT_EQ(state.dungeon_id(), 1012);
  EXPECT_EQ(state.result().result(), 1);
  EXPECT_EQ(state.result().exit_duration(), 10000);
  ASSERT_EQ(state.result().add_list_size(), 1);
  EXPECT_EQ(state.result().add_list(0).item().key(), 1001);

  KVNF::cs_instance_dungeon_control_req exit;
  exit.set_context(8);
  exit.set_control_type(DevFieldDungeon::kExit);
  exit.set_dungeon_id(1012);
  dev->Send(exit);
  ASSERT_TRUE(dev->Next<KVNF::sc_instance_dungeon_control_res>());
  const auto left = dev->Next<KVNF::sc_channel_update_push>();
  ASSERT_TRUE(left);
  // Id 0 without a result is the default state, by which the client learns it is in no dungeon.
  EXPECT_EQ(left->controlupdate(0).update_instance_dungeon().dungeon_id(), 0);
  EXPECT_FALSE(left->controlupdate(0).update_instance_dungeon().has_result());
}

// The wolf den's second level asks for level 9 of the road's character
// (level 8), its first for level 8.
class DevFieldDungeonLevelTest : public DevFieldDungeonTest {
 protected:
  void Adjust(DevFieldScenario& scenario) override {
    // A reference into the scenario, so the two writes below change the scenario that the server
    // receives.
    nlohmann::json& den = scenario.dungeons["groups"][0]["dungeons"];
    den[0]["minLv"] = 8;
    den[1]["minLv"] = 9;
  }
};

// Dungeon 1012 is open by the clears of its group, so the level alone can refuse it: 8 is below 9.
// Dungeon 1011 asks for 8, and 8 is not below 8.
TEST_F(DevFieldDungeonLevelTest, AnEntryBelowTheDungeonsLevelIsRefusedByTheServersLevel) {
  const auto state = field->CharacterState(1001);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->level, 8) << "the scenario's level, kept with the character";
  const auto low = Enter(1012, 4);
  ASSERT_TRUE(low);
  EXPECT_EQ(low->result(), DevFieldDungeon::kLevelMin);
  EXPECT_EQ(low->context(), 4);
  // The filter looks for a dungeon state alone, so other channel updates that may arrive do not
  // fail the test.
  EXPECT_FALSE(dev->NextWhere<KVNF::sc_channel_update_push>(
      [](const KVNF::sc_channel_update_push& p) {
        return p.controlupdate_size() > 0 && p.controlupdate(0).has_update_instance_dungeon();
      },
      300))
      << "a refused entry starts nothing";
  // This dungeon is already cleared, which does not bar another entry.
  const auto even = Enter(1011, 5);
  ASSERT_TRUE(even);
  EXPECT_EQ(even->result(), 0) << "the level asked for is enough";
}

// The wolf den takes ten gold at each entry (more than any character holds
// in the dear one's).
class DevFieldDungeonTicketTest : public DevFieldDungeonTest {
 protected:
  // Sets the ticket on the group, so it holds for each of its dungeons. The count comes from a
  // virtual method, which lets the dear variant change the price alone.
  void Adjust(DevFieldScenario& scenario) override {
    scenario.dungeons["groups"][0]["entranceKey"] = kGold;
    scenario.dungeons["groups"][0]["entranceCount"] = TicketCount();
  }
  virtual std::int64_t TicketCount() const { return 10; }
  // Here 101 is an item key; the group index 101 in the tests above is a separate number.
  static constexpr int kGold = 101, kUserInven = 1;
};

class DevFieldDungeonDearTicketTest : public DevFieldDungeonTicketTest {
 protected:
  // Beyond the range of 32 bits, so the price must stay 64 bits wide from the scenario to the
  // exchange.
  std::int64_t TicketCount() const override { return 1000000000000LL; }
};

TEST_F(DevFieldDungeonTicketTest, AnEntryTakesTheGroupsTicket) {
  const std::int64_t gold = dev->Held(kUserInven, kGold);
  // Makes sure the ticket can be paid, so a poor character fails here and not as a refused entry.
  ASSERT_GE(gold, 10);
  const auto den = Enter(1012, 7);
  ASSERT_TRUE(den);
  EXPECT_EQ(den->result(), 0);
  EXPECT_EQ(dev->Held(kUserInven, kGold), gold - 10);
}

// The level and clear checks pass for 1012, so the refusal comes from the ticket. The unchanged
// gold shows that no part of the price was taken.
TEST_F(DevFieldDungeonDearTicketTest, AnEntryShortOfTheTicketIsRefusedAndTakesNothing) {
  const std::int64_t gold = dev->Held(kUserInven, kGold);
  const auto den = Enter(1012, 8);
  ASSERT_TRUE(den);
  EXPECT_EQ(den->result(), DevFieldDungeon::kNeedItem);
  EXPECT_EQ(dev->Held(kUserInven, kGold), gold);
  EXPECT_FALSE(dev->NextWhere<KVNF::sc_channel_update_push>(
      [](const KVNF::sc_channel_update_push& p) {
        return p.controlupdate_size() > 0 && p.controlupdate(0).has_update_instance_dungeon();
      },
      300))
      << "a refused entry starts nothing";
}

}  // namespace
