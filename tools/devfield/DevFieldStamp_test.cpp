// Stamps in the field server: carving for materials, equipping, feeding
// food for levels, raising special skills for points step by step, and the
// two-step reset.
#include <gtest/gtest.h>

#include "net/connector/records/collection_book.pb.h"
#include "net/connector/records/skill.pb.h"
#include "tools/devfield/DevFieldStamp.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldStamp;
using Player = devfield::testing::DevFieldPlayer;

// The main road's stamps: guard (1; skills 9101 with steps opening at
// levels 1 and 3, and 9102 at level 2), fertility (2) and battle (3), each
// carved for one chisel (7301, two held); ink (7302, ten held, 40 each)
// feeds them; 100 guard points (122); a reset costs nothing.
class DevFieldStampTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    // An ASSERT that fails inside the base SetUp returns only from that function, so the check on
    // the next line keeps Join from running on a half-made field.
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    player = &Join("dev");
  }
  // GoogleTest's ASSERT macros need a void function, so the helpers that return a record use
  // EXPECT. A missing answer is recorded as a failure there, and the empty record handed back lets
  // the test run on to its end.
  KVNF::sc_stamp_list_res List() {
    KVNF::cs_stamp_list_req req;
    req.set_action(1);
    player->Send(req);
    auto res = player->Next<KVNF::sc_stamp_list_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_stamp_list_res{});
  }
  // The item, count and context matter only for feeding, so an equip leaves them at zero.
  KVNF::sc_stamp_action_res Act(int action, int stamp, int item = 0, std::int64_t count = 0, std::int64_t context = 0) {
    KVNF::cs_stamp_action_req req;
    req.set_action(action);
    req.set_stamp_key(stamp);
    req.set_item_key(item);
    req.set_item_count(count);
    req.set_context(context);
    player->Send(req);
    auto res = player->Next<KVNF::sc_stamp_action_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_stamp_action_res{});
  }
  // The value is the skill level wanted, not the number of levels to add. The helper passes the
  // result code back unchecked, so refusals can be tested through it too.
  KVNF::sc_skill_change_res Change(int action, int stamp, int key, int value, bool commit = false) {
    KVNF::cs_skill_change_req req;
    req.set_action(action);
    req.set_stamp_key(stamp);
    req.set_key(key);
    req.set_value(value);
    // Levels count from 1 and five make a step: level 5 gives 4 / 5 + 1 = 1, and level 6 gives 5 /
    // 5 + 1 = 2. A reset passes 0, where -1 / 5 is cut to 0, so it sends step 1.
    req.set_slot_value((value - 1) / 5 + 1);
    req.set_bcommit(commit);
    player->Send(req);
    auto res = player->Next<KVNF::sc_skill_change_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_skill_change_res{});
  }
  KVNF::sc_skill_list_res Skills(int stamp) {
    KVNF::cs_skill_list_req req;
    req.set_content_type(DevFieldStamp::kContentType);
    req.set_stamp_key(stamp);
    player->Send(req);
    auto res = player->Next<KVNF::sc_skill_list_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_skill_list_res{});
  }
  // Carves the guard stamp and feeds it to level 3 (100 + 200 experience, of 320).
  void CarveGuardToLevel3() {
    ASSERT_EQ(Act(DevFieldStamp::kEquip, 1).result(), 0);
    // Eight ink at 40 each leave 20 experience over at level 3 and two ink in the inventory.
    ASSERT_EQ(Act(DevFieldStamp::kLevelUp, 1, 7302, 8, 1).result(), 0);
  }

  // Null until SetUp has joined the character; the helpers above send and receive through it.
  Player* player = nullptr;
};

TEST_F(DevFieldStampTest, CarvingTakesTheMaterialsOnceAndEquipsTheStamp) {
  EXPECT_EQ(List().stamps_size(), 0) << "nothing is carved at first";
  EXPECT_EQ(Act(DevFieldStamp::kEquip, 9).result(), DevFieldStamp::kMasterInfo) << "an unknown stamp type";
  // This takes the first of the two chisels. The refused stamp 9 before it must have cost nothing,
  // or the later carving of stamp 2 would fail.
  const auto carved = Act(DevFieldStamp::kEquip, 1);
  EXPECT_EQ(carved.result(), 0);
  EXPECT_EQ(carved.stampkey(), 1);
  EXPECT_EQ(carved.stamp().stamplvl(), 1);
  EXPECT_EQ(Act(DevFieldStamp::kEquip, 1).result(), DevFieldStamp::kSameStamp);
  EXPECT_EQ(Act(DevFieldStamp::kEquip, 2).result(), 0) << "the second chisel carves the fertility stamp";
  EXPECT_EQ(Act(DevFieldStamp::kEquip, 3).result(), DevFieldStamp::kNotEnough) << "no chisel is left";
  // Stamp 2 is the equipped one here, as the refused stamp 3 did not replace it; otherwise this
  // would answer kSameStamp. With no chisel left, success also shows that nothing is taken.
  EXPECT_EQ(Act(DevFieldStamp::kEquip, 1).result(), 0) << "a carved stamp is equipped again for free";
  const auto list = List();
  EXPECT_EQ(list.equipped_stamp_key(), 1);
  // A fatal check, because reading entry 0 of an empty repeated field is not allowed.
  ASSERT_EQ(list.stamps_size(), 2);
  EXPECT_EQ(list.stamps(0).stampname(), "stamp_Guard");
  EXPECT_EQ(list.stamps(0).stampexp_max(), 100) << "level 1 needs the table's second entry";
}

TEST_F(DevFieldStampTest, FeedingTakesTheFoodAndRaisesTheLevelUpToTheTablesEnd) {
  // This has to come before the equip below, which carves the stamp.
  EXPECT_EQ(Act(DevFieldStamp::kLevelUp, 1, 7302, 1, 1).result(), DevFieldStamp::kMasterInfo) << "not carved";
  Act(DevFieldStamp::kEquip, 1);
  EXPECT_EQ(Act(DevFieldStamp::kLevelUp, 1, 7201, 1, 1).result(), DevFieldStamp::kMasterInfo) << "not a stamp food";
  EXPECT_EQ(Act(DevFieldStamp::kLevelUp, 1, 7302, 11, 1).result(), DevFieldStamp::kNotEnough) << "ten are held";
  // Six pieces give 6 * 40 = 240; level 1 uses up 100 and the 140 left stay under the 200 that
  // level 2 needs, so the level stops at 2.
  const auto fed = Act(DevFieldStamp::kLevelUp, 1, 7302, 6, 1);
  EXPECT_EQ(fed.result(), 0);
  EXPECT_EQ(fed.context(), 1);
  EXPECT_EQ(fed.stamp().stamplvl(), 2) << "240 experience from level 1: 100 to level 2";
  EXPECT_EQ(fed.stamp().stampexp(), 140);
  // 10 - 6 = 4, so five are too many. The count also shows that the refused eleven took no pieces
  // before.
  EXPECT_EQ(Act(DevFieldStamp::kLevelUp, 1, 7302, 5, 1).result(), DevFieldStamp::kNotEnough) << "four are left";
  // A fresh list shows the level is kept in the character's state and that the refused feeding did
  // not move it.
  EXPECT_EQ(List().stamps(0).stamplvl(), 2);
}

TEST_F(DevFieldStampTest, SpecialSkillsRiseOneLevelAtATimeForPointsWithinTheOpenSteps) {
  Act(DevFieldStamp::kEquip, 1);
  // The skill is not learnt yet and counts as level 0, so asking for 2 skips a level.
  EXPECT_EQ(Change(1, 1, 9101, 2).result(), DevFieldStamp::kNotEnough) << "levels go one at a time";
  const auto learnt = Change(1, 1, 9101, 1);
  EXPECT_EQ(learnt.result(), 0);
  EXPECT_EQ(learnt.stamp_key(), 1);
  // A skill learnt for the first time comes in the add list; a later rise comes in the update
  // list, as checked further down.
  ASSERT_EQ(learnt.add_list_size(), 1);
  EXPECT_EQ(learnt.add_list(0).level(), 1);
  EXPECT_EQ(Change(1, 1, 9102, 1).result(), DevFieldStamp::kNotEnough) << "its step opens at stamp level 2";
  for (int level = 2; level <= 5; ++level) ASSERT_EQ(Change(1, 1, 9101, level).result(), 0) << level;
  // Level 6 is the first of step 2, and the stamp is still at level 1, so points are not what
  // stops it.
  EXPECT_EQ(Change(1, 1, 9101, 6).result(), DevFieldStamp::kNotEnough) << "step 2 opens at stamp level 3";
  // 320 experience takes the stamp past level 2 to level 3, which opens step 2 for the same
  // request as before.
  ASSERT_EQ(Act(DevFieldStamp::kLevelUp, 1, 7302, 8, 1).result(), 0);
  const auto raised = Change(1, 1, 9101, 6);
  ASSERT_EQ(raised.update_list_size(), 1);
  EXPECT_EQ(raised.update_list(0).level(), 6);
  for (int level = 7; level <= 10; ++level) ASSERT_EQ(Change(1, 1, 9101, level).result(), 0) << level;
  // At stamp level 3 the step of 9102 is open, so this refusal can only come from the points,
  // unlike the earlier one with the same code.
  EXPECT_EQ(Change(1, 1, 9102, 1).result(), DevFieldStamp::kNotEnough) << "the hundred points are spent";
  const auto skills = Skills(1);
  EXPECT_EQ(skills.stamp_key(), 1);
  // Only 9101 is listed: the refused tries at 9102 left no entry behind.
  ASSERT_EQ(skills.stamp_size(), 1);
  EXPECT_EQ(skills.stamp(0).level(), 10);
  EXPECT_EQ(Skills(2).stamp_size(), 0);
}

TEST_F(DevFieldStampTest, AResetFirstTellsThePointsAndThenGivesThemBack) {
  // Level 3 is needed here because 9102 cannot be learnt below stamp level 2.
  CarveGuardToLevel3();
  Change(1, 1, 9101, 1);
  Change(1, 1, 9102, 1);
  // A reset covers the whole stamp, so key and value stay 0.
  const auto ask = Change(5, 1, 0, 0, false);
  ASSERT_EQ(ask.items_size(), 1);
  EXPECT_EQ(ask.items(0).item().key(), 122);
  // The 30 points are what the first levels of 9101 and 9102 cost together.
  EXPECT_EQ(ask.items(0).item().count(), 30);
  EXPECT_EQ(Skills(1).stamp_size(), 2) << "asking changes nothing";
  const auto done = Change(5, 1, 0, 0, true);
  EXPECT_EQ(done.result(), 0);
  EXPECT_EQ(done.del_list_size(), 2);
  EXPECT_EQ(Skills(1).stamp_size(), 0);
  EXPECT_EQ(Change(5, 1, 0, 0, false).items_size(), 0) << "nothing is left to give back";
  // Ten levels of 9101 use up all hundred points, so the loop gets through only if the 30 came
  // back; with the 70 left it would stop short.
  for (int level = 1; level <= 10; ++level) ASSERT_EQ(Change(1, 1, 9101, level).result(), 0) << "points back: " << level;
  EXPECT_EQ(Change(5, 9, 0, 0, true).result(), DevFieldStamp::kMasterInfo) << "an unknown stamp type";
  EXPECT_EQ(Change(5, 2, 0, 0, true).result(), DevFieldStamp::kMasterInfo) << "a stamp never carved";
}

}  // namespace
