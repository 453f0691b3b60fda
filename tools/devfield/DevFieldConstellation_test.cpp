// Constellations in the field server: choosing once, learning and raising
// talents, putting them into slots, and the two-step reset.
#include <gtest/gtest.h>

#include "net/connector/records/collection_book.pb.h"
#include "net/connector/records/skill.pb.h"
#include "tools/devfield/DevFieldConstellation.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldConstellation;
using devfield::DevFieldScenario;
using Player = devfield::testing::DevFieldPlayer;

// The main road's constellations: the wolf (10, talents 3001 and 3002) and the bear (20), two slots;
// a talent's level takes one constellation coin (112), of which the character holds five, and a
// reset costs one.
class DevFieldConstellationTest : public devfield::testing::DevFieldRoadTest {
 protected:
  // The return on a fatal failure leaves player null instead of joining a field that did not come
  // up; gtest then skips the test's body, so the helpers can use player unchecked.
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    player = &Join("dev");
  }
  // Gives -1 when no answer came, which can't be mistaken for 0, the answer of a character that
  // has not chosen.
  int Info() {
    player->Send(KVNF::cs_constellation_info_req{});
    auto res = player->Next<KVNF::sc_constellation_info_res>();
    EXPECT_TRUE(res);
    return res ? res->constellation_key() : -1;
  }
  // A missing answer already fails the test through EXPECT_TRUE; the empty message returned then
  // only keeps the callers' reads valid.
  KVNF::sc_constellation_action_res Choose(int key) {
    KVNF::cs_constellation_action_req req;
    req.set_action(1);
    req.set_constellation_key(key);
    player->Send(req);
    auto res = player->Next<KVNF::sc_constellation_action_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_constellation_action_res{});
  }
  KVNF::sc_skill_list_res List() {
    KVNF::cs_skill_list_req req;
    req.set_content_type(DevFieldConstellation::kContentType);
    // An arbitrary number: the first test expects it back unchanged in the answer.
    req.set_context(9);
    player->Send(req);
    auto res = player->Next<KVNF::sc_skill_list_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_skill_list_res{});
  }
  // One helper for the three kinds of change. Action 1 raises talent key to level value, action 3
  // puts it into slot value, and action 5 resets, where key and value stay 0 and only
  // constellation and commit count.
  KVNF::sc_skill_change_res Change(int action, int key, int value, int constellation = 0, bool commit = false) {
    KVNF::cs_skill_change_req req;
    req.set_action(action);
    req.set_key(key);
    req.set_value(value);
    req.set_constellation_key(constellation);
    req.set_bcommit(commit);
    player->Send(req);
    auto res = player->Next<KVNF::sc_skill_change_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_skill_change_res{});
  }

  Player* player = nullptr;
};

TEST_F(DevFieldConstellationTest, AConstellationIsChosenOnceAndItsTalentsStartUnlearnt) {
  EXPECT_EQ(Info(), 0);
  EXPECT_EQ(Choose(99).result(), DevFieldConstellation::kRefused) << "an unknown constellation";
  EXPECT_EQ(Choose(10).result(), 0);
  EXPECT_EQ(Info(), 10);
  // The refused second choice is asked for a constellation that exists, so only the earlier choice
  // can be the reason, and the answer still names that choice, 10.
  const auto second = Choose(20);
  EXPECT_EQ(second.result(), DevFieldConstellation::kRefused);
  EXPECT_EQ(second.constellation_key(), 10);
  const auto list = List();
  EXPECT_EQ(list.context(), 9);
  EXPECT_EQ(list.constellation_key(), 10);
  ASSERT_EQ(list.constellation_size(), 2);
  EXPECT_EQ(list.constellation(0).key(), 3001);
  EXPECT_EQ(list.constellation(0).level(), 0);
}

// The steps build on each other: the same slot request fails before the talent is learnt, and the
// talent must stand at level 1 for the jump to 3 to be out of step and for 2 to be accepted.
TEST_F(DevFieldConstellationTest, TalentsAreLearntRaisedInStepAndPutIntoOpenSlots) {
  Choose(10);
  EXPECT_EQ(Change(3, 3001, 1).result(), DevFieldConstellation::kRefused) << "an unlearnt talent takes no slot";
  const auto learnt = Change(1, 3001, 1);
  ASSERT_EQ(learnt.add_list_size(), 1);
  EXPECT_EQ(learnt.add_list(0).level(), 1);
  ASSERT_EQ(learnt.update_list_size(), 1) << "the listed talent's level is updated too";
  EXPECT_EQ(Change(1, 3001, 3).result(), DevFieldConstellation::kRefused) << "levels go one at a time";
  const auto raised = Change(1, 3001, 2);
  ASSERT_EQ(raised.update_list_size(), 1);
  EXPECT_EQ(raised.update_list(0).level(), 2);
  // Only the step from unlearnt to level 1 fills add_list; a later raise comes as an update alone.
  EXPECT_EQ(raised.add_list_size(), 0);
  EXPECT_EQ(Change(3, 3001, 3).result(), DevFieldConstellation::kRefused) << "only two slots are open";
  const auto saved = Change(3, 3001, 2);
  ASSERT_EQ(saved.slots_size(), 1);
  EXPECT_EQ(saved.slots(0).slot(), 2);
  EXPECT_EQ(saved.slots(0).skill(), 3001);
  // The talent still sits in slot 2 here, so a single slot in the answer proves that saving it to
  // slot 1 also emptied the old one.
  const auto moved = Change(3, 3001, 1);
  ASSERT_EQ(moved.slots_size(), 1) << "a talent sits in one slot at a time";
  EXPECT_EQ(moved.slots(0).slot(), 1);
  EXPECT_EQ(Change(3, 3001, 0).slots_size(), 0) << "value 0 takes it out";
  const auto list = List();
  // Taking the talent out of its slot leaves its level as it was.
  EXPECT_EQ(list.constellation(0).level(), 2);
}

// The five coins are spent exactly: three levels of 3001 leave 2, and two levels of 3002 leave 0.
// 3001 has reached level 3 by then, so the refusal of 3002 at the same level comes from the
// missing coin and not from the level limit.
TEST_F(DevFieldConstellationTest, EachLevelIsPaidForAndALevelNotPaidForIsRefused) {
  Choose(10);
  constexpr int kCoin = 112;
  const std::int64_t held = player->Held(1, kCoin);
  ASSERT_EQ(held, 5);
  for (int level = 1; level <= 3; ++level) EXPECT_EQ(Change(1, 3001, level).result(), 0) << "level " << level;
  EXPECT_EQ(player->Held(1, kCoin), held - 3);
  EXPECT_EQ(Change(1, 3002, 1).result(), 0);
  EXPECT_EQ(Change(1, 3002, 2).result(), 0);
  EXPECT_EQ(player->Held(1, kCoin), 0);
  const auto unpaid = Change(1, 3002, 3);
  EXPECT_EQ(unpaid.result(), DevFieldConstellation::kRefused) << "no coin left";
  EXPECT_EQ(unpaid.update_list_size(), 0);
  // Index 1 is talent 3002, which keeps the last level that was paid for.
  EXPECT_EQ(List().constellation(1).level(), 2);
}

TEST_F(DevFieldConstellationTest, AResetFirstTellsWhatItGivesBackAndThenForgetsTheChoice) {
  Choose(10);
  Change(1, 3001, 1);
  Change(1, 3002, 1);
  // Fills a slot so that the empty slot list after the reset shows something was really cleared.
  Change(3, 3002, 1);
  // The balance after the two levels: 5 - 2 = 3 coins.
  const std::int64_t paid = player->Held(1, 112);
  EXPECT_EQ(Change(5, 0, 0, 20).result(), DevFieldConstellation::kRefused) << "not the chosen constellation";
  // Without commit the answer only quotes the return, one coin for each of the two levels learnt.
  const auto ask = Change(5, 0, 0, 10, false);
  ASSERT_EQ(ask.items_size(), 1);
  EXPECT_EQ(ask.items(0).item().key(), 112);
  EXPECT_EQ(ask.items(0).item().count(), 2);
  EXPECT_EQ(Info(), 10) << "asking changes nothing";
  const auto done = Change(5, 0, 0, 10, true);
  EXPECT_TRUE(done.bcommit());
  EXPECT_EQ(done.slots_size(), 0);
  EXPECT_EQ(Info(), 0);
  // 3 coins held, 1 taken as the price and 2 given back leave 4.
  EXPECT_EQ(player->Held(1, 112), paid - 1 + 2) << "the reset takes its price and gives back what the levels took";
  EXPECT_EQ(Choose(20).result(), 0) << "after a reset the player may choose again";
}

// Spends all five coins on levels, so the reset would give back more than its price of one. It is
// refused all the same: the price has to be held beforehand and can't be paid out of the return.
TEST_F(DevFieldConstellationTest, AResetWhosePriceIsNotHeldIsRefusedAndChangesNothing) {
  Choose(10);
  for (int level = 1; level <= 3; ++level) ASSERT_EQ(Change(1, 3001, level).result(), 0);
  ASSERT_EQ(Change(1, 3002, 1).result(), 0);
  ASSERT_EQ(Change(1, 3002, 2).result(), 0);
  ASSERT_EQ(player->Held(1, 112), 0);
  const auto ask = Change(5, 0, 0, 10, false);
  EXPECT_EQ(ask.result(), 0) << "asking costs nothing";
  ASSERT_EQ(ask.items_size(), 1);
  const auto refused = Change(5, 0, 0, 10, true);
  EXPECT_EQ(refused.result(), DevFieldConstellation::kRefused);
  // The quote above listed an item; a refused commit must list none, so the client does not show a
  // return that was not made.
  EXPECT_EQ(refused.items_size(), 0);
  EXPECT_EQ(Info(), 10) << "the choice stays";
  EXPECT_EQ(List().constellation(0).level(), 3) << "the levels stay";
  EXPECT_EQ(player->Held(1, 112), 0) << "nothing is given back";
}

}  // namespace
