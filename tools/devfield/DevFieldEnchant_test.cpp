// Enchanting in the field server: the preview one level up, the enchant's
// outcomes by the scenario's steps, what it takes and what it refuses.
#include <gtest/gtest.h>

#include <memory>

#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldEnchant.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldEnchant;
using devfield::DevFieldScenario;

constexpr int kDevFieldEnchantTestBlade = 2101, kDevFieldEnchantTestPotion = 5001, kDevFieldEnchantTestGold = 101;

// Reads the level from the item's property 11. An item without it gives -1, which cannot be
// mistaken for level 0.
int LevelOf(const KVNF::InvenItem& item) {
  for (const KVNF::TextItem& p : item.property()) {
    if (p.id() == 11) return static_cast<int>(p.fvalue());
  }
  return -1;
}

// Joins one player to the road scenario and remembers the ids of its items, so the tests can name
// items by key. The helpers each send one request and wait for its answer.
class DevFieldEnchantTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // before joining a server that may not be running.
    if (HasFatalFailure()) return;
    KVNF::sc_channel_relaystart_res started;
    // Only the address of the joined player is kept; the fixture does not own it.
    player = &Join("dev", devfield::testing::DevFieldPlayer::SubscribingToTheBags(), &started);
    for (const KVNF::InvenItemQueryResult& r : started.subscribe()) {
      for (const KVNF::InvenItem& i : r.item()) ids[i.item().key()] = i.item().id();
    }
  }
  // Leaves `value` unset, so the enchant runs without a protect item. A missing answer becomes an
  // empty message whose result reads 0, the same as kUpgrade; the context and the updated items
  // tell the two apart.
  KVNF::sc_management_item_change_res Enchant(std::int64_t id) {
    KVNF::cs_management_item_change_req req;
    req.set_context(5);
    req.set_action(DevFieldEnchant::kEnchant);
    req.set_id(id);
    req.set_inven_type(2);
    player->Send(req);
    return player->Next<KVNF::sc_management_item_change_res>().value_or(KVNF::sc_management_item_change_res{});
  }
  // Here `value` is the level all the parts should reach, unlike in the single enchant, where 1
  // asks for the protect item.
  KVNF::sc_management_item_change_res MultiEnchant(std::vector<std::int64_t> parts, int level) {
    KVNF::cs_management_item_change_req req;
    req.set_context(7);
    req.set_action(DevFieldEnchant::kMultiEnchant);
    req.set_inven_type(2);
    for (std::int64_t id : parts) req.add_parts(id);
    req.set_value(level);
    player->Send(req);
    return player->Next<KVNF::sc_management_item_change_res>().value_or(KVNF::sc_management_item_change_res{});
  }
  // The target goes in `id` and the source, which a success consumes, in `parts`.
  KVNF::sc_management_item_change_res Succession(int action, std::int64_t target, std::int64_t source) {
    KVNF::cs_management_item_change_req req;
    req.set_context(8);
    req.set_action(action);
    req.set_inven_type(2);
    req.set_id(target);
    req.add_parts(source);
    // Names one option on each side, so the request is not turned down merely for its number of
    // options.
    if (action == DevFieldEnchant::kOptionSuccession) {
      req.add_parts_option(1);
      req.add_target_option(1);
    }
    player->Send(req);
    return player->Next<KVNF::sc_management_item_change_res>().value_or(KVNF::sc_management_item_change_res{});
  }
  // Asks for the item one level up. A missing answer fails the test here and gives an empty
  // result, so the caller can go on without reading a result that is not there.
  KVNF::InvenItemInfoQueryResult Preview(std::int64_t id) {
    KVNF::cs_management_item_info_req req;
    req.set_context(6);
    KVNF::InvenItemInfoQuery& q = *req.add_query();
    q.set_inven_type(2);
    q.set_item_id(id);
    q.set_add_elv(1);
    player->Send(req);
    const auto res = player->Next<KVNF::sc_management_item_info_res>();
    EXPECT_TRUE(res && res->result_size() == 1);
    return res && res->result_size() == 1 ? res->result(0) : KVNF::InvenItemInfoQueryResult{};
  }

  devfield::testing::DevFieldPlayer* player = nullptr;
  // Item key to item id. Looking up a key that is not held adds it with id 0.
  std::map<int, std::int64_t> ids;
};

// The blade starts at level 0, so one level up shows 1, under the id of the held item.
TEST_F(DevFieldEnchantTest, ThePreviewShowsTheItemOneLevelUp) {
  const KVNF::InvenItemInfoQueryResult preview = Preview(ids[kDevFieldEnchantTestBlade]);
  ASSERT_EQ(preview.item_size(), 1);
  EXPECT_EQ(preview.item(0).item().id(), ids[kDevFieldEnchantTestBlade]);
  EXPECT_EQ(LevelOf(preview.item(0)), 1);
  EXPECT_EQ(preview.query().item_id(), ids[kDevFieldEnchantTestBlade]);
}

// The crafting window's preview of what a recipe makes asks by drop group:
// the sample's groups are named by their one item; an unknown group gives
// no item.
TEST_F(DevFieldEnchantTest, ADropGroupsPreviewIsTheItemItMakes) {
  KVNF::cs_management_item_info_req req;
  req.set_context(8);
  // 2102 is an item kind of the scenario and 777 is not; both are asked for in one request to show
  // that an unknown group does not disturb its neighbour.
  for (int drop : {2102, 777}) {
    KVNF::InvenItemInfoQuery& q = *req.add_query();
    q.set_inven_type(2);
    q.set_drop_key(drop);
  }
  player->Send(req);
  const auto res = player->Next<KVNF::sc_management_item_info_res>();
  ASSERT_TRUE(res && res->result_size() == 2);
  ASSERT_EQ(res->result(0).item_size(), 1);
  EXPECT_EQ(res->result(0).item(0).item().key(), 2102);
  EXPECT_EQ(res->result(0).query().drop_key(), 2102);
  EXPECT_EQ(res->result(1).item_size(), 0);
}

TEST_F(DevFieldEnchantTest, EnchantsRaiseTheLevelTakeTheGoldAndAFailureDropsIt) {
  // The first three steps of the road scenario succeed, so the blade goes from 0 to 3 one level at
  // a time.
  for (int level = 1; level <= 3; ++level) {
    const KVNF::sc_management_item_change_res res = Enchant(ids[kDevFieldEnchantTestBlade]);
    EXPECT_EQ(res.result(), DevFieldEnchant::kUpgrade) << level;
    EXPECT_EQ(res.context(), 5);
    ASSERT_EQ(res.update_items_size(), 1);
    EXPECT_EQ(LevelOf(res.update_items(0)), level);
  }
  // Level 4 never succeeds and drops the level.
  const KVNF::sc_management_item_change_res failed = Enchant(ids[kDevFieldEnchantTestBlade]);
  EXPECT_EQ(failed.result(), DevFieldEnchant::kDowngrade);
  ASSERT_EQ(failed.update_items_size(), 1);
  // The failed fourth step takes the blade from 3 back to 2.
  EXPECT_EQ(LevelOf(failed.update_items(0)), 2);
  // The gold of the four steps (10 + 10 + 20 + 20) left the 500.
  KVNF::cs_management_item_list_req list;
  // Gold lies in the account's inventory, type 1, not in the bag the other requests name.
  list.add_query()->set_inven_type(1);
  player->Send(list);
  const auto listed = player->Next<KVNF::sc_management_item_list_res>();
  ASSERT_TRUE(listed && listed->query_size() == 1);
  std::int64_t gold = 0;
  for (const KVNF::InvenItem& i : listed->query(0).item()) gold += i.item().key() == kDevFieldEnchantTestGold ? i.item().count() : 0;
  // The failed step is paid for too, as the gold is taken before the draw: 500 - 60 = 440.
  EXPECT_EQ(gold, 440);
}

TEST_F(DevFieldEnchantTest, WhatCannotBeEnchantedIsRefused) {
  // The potion is held, so it gets past the check for kNotHeld and is refused because it is no
  // equipment.
  EXPECT_EQ(Enchant(ids[kDevFieldEnchantTestPotion]).result(), devfield::DevFieldItems::kRefused);
  EXPECT_EQ(Enchant(999999).result(), DevFieldEnchant::kNotHeld);
  const KVNF::sc_management_item_change_res refused = Enchant(999999);
  EXPECT_EQ(refused.update_items_size(), 0);
}

// The multi-level enchant answers each item's result in order; an item
// not one level below the asked level, named twice or not held refuses
// the whole request and changes nothing.
TEST_F(DevFieldEnchantTest, TheMultiLevelEnchantAnswersEachItemsResult) {
  // The blade is at level 0, one level below 1 and not 2.
  EXPECT_EQ(MultiEnchant({ids[kDevFieldEnchantTestBlade]}, 2).result(), devfield::DevFieldItems::kRefused);
  // The level fits this time, so only the repeated id can refuse the request.
  EXPECT_EQ(MultiEnchant({ids[kDevFieldEnchantTestBlade], ids[kDevFieldEnchantTestBlade]}, 1).result(), devfield::DevFieldItems::kRefused);
  EXPECT_EQ(MultiEnchant({999999}, 1).result(), DevFieldEnchant::kNotHeld);
  EXPECT_EQ(MultiEnchant({}, 1).result(), devfield::DevFieldItems::kRefused);
  // This also shows that the refusals above left the blade at level 0; otherwise level 1 would be
  // refused now.
  const KVNF::sc_management_item_change_res raised = MultiEnchant({ids[kDevFieldEnchantTestBlade]}, 1);
  // The request's own result only says it was carried out; how the blade fared is in the result
  // list.
  EXPECT_EQ(raised.result(), 0);
  EXPECT_EQ(raised.context(), 7);
  ASSERT_EQ(raised.result_list_size(), 1);
  EXPECT_EQ(raised.result_list(0), DevFieldEnchant::kUpgrade);
  ASSERT_EQ(raised.update_items_size(), 1);
  EXPECT_EQ(LevelOf(raised.update_items(0)), 1);
}

// A second weapon in the bag: the fang beside the blade; a source needs
// level 2.
class DevFieldSuccessionTest : public DevFieldEnchantTest {
 protected:
  // The road's fourth step does not succeed, so the blade gets no higher than 3. The default
  // minimum of 4 would rule out every source, hence the 2.
  void Adjust(DevFieldScenario& scenario) override {
    devfield::DevItemCatalog::Start fang;
    fang.key = 2102;
    scenario.items.start.push_back(fang);
    scenario.enchant["succession"] = {{"minLevel", 2}, {"decrease", 1}};
  }
};

TEST_F(DevFieldSuccessionTest, TheSourcesLevelLessTheDecreasePassesToTheTargetAndTheSourceIsGone) {
  const std::int64_t blade = ids[kDevFieldEnchantTestBlade], fang = ids[2102];
  // A fang that never reached the bag would read as id 0 and turn the refusals below into
  // kNotHeld.
  ASSERT_NE(fang, 0);
  EXPECT_EQ(Succession(DevFieldEnchant::kEnchantSuccession, fang, blade).result(), devfield::DevFieldItems::kRefused)
      << "a source below level 2";
  // Brings the blade to level 3, so the refusals that follow are not caused by a source that is
  // too low.
  for (int level = 1; level <= 3; ++level) ASSERT_EQ(Enchant(blade).result(), DevFieldEnchant::kUpgrade);
  EXPECT_EQ(Succession(DevFieldEnchant::kEnchantSuccession, blade, blade).result(), devfield::DevFieldItems::kRefused);
  EXPECT_EQ(Succession(DevFieldEnchant::kEnchantSuccession, ids[2201], blade).result(),
            devfield::DevFieldItems::kRefused) << "the vest sits in another slot";
  EXPECT_EQ(Succession(DevFieldEnchant::kEnchantSuccession, 999999, blade).result(), DevFieldEnchant::kNotHeld);
  // The field's items carry no sub options to pass on.
  EXPECT_EQ(Succession(DevFieldEnchant::kOptionSuccession, fang, blade).result(), devfield::DevFieldItems::kRefused);
  // Sends a lock or unlock for the blade and returns its result; both actions need nothing but the
  // item's id.
  const auto lock = [&](int action) {
    KVNF::cs_management_item_change_req req;
    req.set_context(9);
    req.set_action(action);
    req.set_id(blade);
    req.set_inven_type(2);
    player->Send(req);
    return player->Next<KVNF::sc_management_item_change_res>().value_or(KVNF::sc_management_item_change_res{}).result();
  };
  ASSERT_EQ(lock(devfield::DevFieldItems::kLock), 0);
  // The same request passes below once the blade is unlocked, so the lock is the only reason for
  // this refusal.
  EXPECT_EQ(Succession(DevFieldEnchant::kEnchantSuccession, fang, blade).result(), devfield::DevFieldItems::kRefused)
      << "a locked source is not consumed";
  ASSERT_EQ(lock(devfield::DevFieldItems::kUnLock), 0);
  const KVNF::sc_management_item_change_res passed = Succession(DevFieldEnchant::kEnchantSuccession, fang, blade);
  EXPECT_EQ(passed.result(), 0);
  EXPECT_EQ(passed.context(), 8);
  ASSERT_EQ(passed.update_items_size(), 1);
  EXPECT_EQ(passed.update_items(0).item().id(), fang);
  // The blade's level 3 less the decrease of 1.
  EXPECT_EQ(LevelOf(passed.update_items(0)), 2);
  EXPECT_EQ(Enchant(blade).result(), DevFieldEnchant::kNotHeld) << "the source was consumed";
  // The fang now has a level and would be refused as a target, but the missing source is noticed
  // first, which gives kNotHeld.
  EXPECT_EQ(Succession(DevFieldEnchant::kEnchantSuccession, fang, blade).result(), DevFieldEnchant::kNotHeld);
}

}  // namespace
