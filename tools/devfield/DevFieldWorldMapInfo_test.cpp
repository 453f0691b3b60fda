// The world map's floor info in the field server: the sample world's floor
// rewards and monsters by tower and floor range, taking a floor's reward
// once, and the drops of a monster.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/connector/records/items.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "tools/devfield/DevFieldWorldMapInfo.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldWorldMapInfo;
using Player = devfield::testing::DevFieldPlayer;

class DevFieldWorldMapInfoTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    tester = &Join("dev");
  }
  // Asks for one kind of info over a floor range, both ends included. No answer gives an empty
  // optional, which the tests assert on before reading it.
  std::optional<KVNF::sc_ttowermap_info_res> Info(int type, int tower, int begin, int end) {
    KVNF::cs_ttowermap_info_req req;
    req.set_info_type(type);
    req.set_ttowerkey(tower);
    req.set_floor_range_begin(begin);
    req.set_floor_range_end(end);
    tester->Send(req);
    return tester->Next<KVNF::sc_ttowermap_info_res>();
  }
  // The tower is fixed at 101, the one the sample world's floors belong to.
  std::optional<KVNF::sc_ttowermap_action_res> Take(int floor) {
    KVNF::cs_ttowermap_action_req req;
    req.set_ttowerkey(101);
    req.set_floor(floor);
    req.set_action(DevFieldWorldMapInfo::kTakeReward);
    tester->Send(req);
    return tester->Next<KVNF::sc_ttowermap_action_res>();
  }

  Player* tester = nullptr;
};

TEST_F(DevFieldWorldMapInfoTest, TowerInfoAnswersTheAskedFloorsOfTheAskedTower) {
  // Floors 2 and 3 both count, hence two entries; an end left out of the range would give one.
  const auto base = Info(DevFieldWorldMapInfo::kBase, 101, 2, 3);
  ASSERT_TRUE(base);
  ASSERT_EQ(base->base_list_size(), 2);
  EXPECT_EQ(base->base_list(0).floor(), 2);
  EXPECT_EQ(base->base_list(0).reward_items_size(), 2);
  EXPECT_EQ(base->base_list(0).reward_status(), 1);

  const auto other = Info(DevFieldWorldMapInfo::kBase, 102, 1, 3);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->base_list_size(), 0) << "the sample world's floors are those of tower 101";

  const auto status = Info(DevFieldWorldMapInfo::kRewardStatus, 101, 1, 3);
  ASSERT_TRUE(status);
  ASSERT_EQ(status->rewardstatus_list_size(), 3);
  // Each kind of question fills its own list, so a status question leaves the base entries empty.
  EXPECT_EQ(status->base_list_size(), 0);

  const auto monsters = Info(DevFieldWorldMapInfo::kMonsters, 101, 1, 1);
  ASSERT_TRUE(monsters);
  ASSERT_EQ(monsters->monster_list_size(), 1);
  EXPECT_EQ(monsters->monster_list(0).field_monster_list(0).actor_key(), 20001);
  EXPECT_EQ(monsters->monster_list(0).tower_monster_list(0).actor_key(), 999999);
}

TEST_F(DevFieldWorldMapInfoTest, AFloorRewardIsTakenOnceAndOnlyWhenItWaits) {
  const auto taken = Take(2);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->result(), 0);
  EXPECT_EQ(taken->floor(), 2);
  // The sample still says this reward is ready. The refusal comes from the key "101_2" that the
  // first taking stored in the character's part.
  const auto again = Take(2);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->result(), DevFieldWorldMapInfo::kNoReward);
  // No reward waits on any of these floors, and each is refused with the same result as a second
  // taking.
  for (int floor : {1, 3, 9}) {
    const auto none = Take(floor);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->result(), DevFieldWorldMapInfo::kNoReward) << "floor " << floor;
  }
  // The sample's status 1 for floor 2 is reported as 2 because the stored key is looked up when
  // the answer is filled.
  const auto status = Info(DevFieldWorldMapInfo::kRewardStatus, 101, 2, 2);
  ASSERT_TRUE(status);
  ASSERT_EQ(status->rewardstatus_list_size(), 1);
  EXPECT_EQ(status->rewardstatus_list(0).reward_status(), 2) << "the taken reward stays taken";
}

TEST_F(DevFieldWorldMapInfoTest, TheDropsOfAMonsterAreThoseOfTheSampleWorldsMonstersOfThatKey) {
  KVNF::cs_drop_info_req req;
  req.set_context(7);
  req.set_action(DevFieldWorldMapInfo::kByMonster);
  req.set_actor_key(20001);
  // The stage id is merely echoed by the handler; the monster key alone decides which drops are
  // listed.
  req.set_suid("ttower_0_101_1");
  tester->Send(req);
  const auto drops = tester->Next<KVNF::sc_drop_info_res>();
  ASSERT_TRUE(drops);
  EXPECT_EQ(drops->context(), 7);
  EXPECT_EQ(drops->action(), 2);
  ASSERT_EQ(drops->items_size(), 2);
  // The items come in the order of the scenario's drop list, so these index checks depend on that
  // order.
  EXPECT_EQ(drops->items(0).item().key(), 2102);
  EXPECT_EQ(drops->items(1).item().count(), 40);

  // The rest of the request stays as it was. An unknown key is still answered, with an empty list,
  // so a client waiting for the answer is not left hanging.
  req.set_actor_key(424242);
  tester->Send(req);
  const auto none = tester->Next<KVNF::sc_drop_info_res>();
  ASSERT_TRUE(none);
  EXPECT_EQ(none->items_size(), 0);
}

}  // namespace
