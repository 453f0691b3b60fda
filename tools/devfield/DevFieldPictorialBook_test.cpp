// The pictorial book in the field server: a tower floor's monsters with
// the kills that count, claiming their ranks, registering an item (a
// housing object from the housing bag, not while it stands on the land)
// and what the server refuses.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/collection_book.pb.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/skill.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/servant.pb.h"
#include "tools/devfield/DevFieldPictorialBook.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldPictorialBook;
using devfield::DevFieldScenario;
using Player = devfield::testing::DevFieldPlayer;

// The main road's book: the wolf (actor 20001, target 3001) on floor 1 of
// tower 101, ranks at 1, 3 and 5 kills; group 301 holds the blade and the
// vest.
constexpr int kTower = 101, kWolfActor = 20001, kGroup = 301, kDevFieldPictorialBookTestBlade = 2101;
constexpr std::int64_t kDevFieldPictorialBookTestWolf = 3001;

// The fixture joins one player and pairs a request with its answer in each helper, so a test reads
// as a run of calls and checks. Most helpers record a failure when no answer comes and hand back
// an empty message. The test then goes on with default values, where a result reads 0, but it has
// already failed.
class DevFieldPictorialBookTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal check in the base SetUp leaves only that function, so without this return the join
    // would run on a fixture that is not ready.
    if (HasFatalFailure()) return;
    KVNF::cs_channel_relaystart_req relay;
    KVNF::InvenItemQuery& q = *relay.add_subscribe();
    q.set_inven_type(2);
    q.set_subscribe_id(3);
    player = &Join("dev", relay);
  }
  // Selectors that do not apply are passed as 0: (0, kTower, 1, 0) asks for a floor, (0, 0, 0,
  // kGroup) for a group's page, and (7, 0, 0, 0) for notices and progress without the collections.
  KVNF::sc_collection_book_list_res List(int context, int tower, int floor, int group) {
    KVNF::cs_collection_book_list_req req;
    req.set_context(context);
    req.set_ttowerkey(tower);
    req.set_floor(floor);
    req.set_group_key(group);
    player->Send(req);
    auto res = player->Next<KVNF::sc_collection_book_list_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_collection_book_list_res{});
  }
  // Action 1 claims the one rank given; action 2 claims whatever waits, and is sent with rank 0.
  // The floor is a parameter so that a test can ask for the wolf where it does not stand.
  KVNF::sc_collection_book_action_res Claim(int action, int floor, int rank) {
    KVNF::cs_collection_book_action_req req;
    req.set_action(action);
    req.set_ttowerkey(kTower);
    req.set_floor(floor);
    req.set_mon_key(kWolfActor);
    req.set_rank_value(rank);
    return Act(req);
  }
  // Takes the whole request, so a test can send the same one again, or change a single field, and
  // compare the answers.
  KVNF::sc_collection_book_action_res Act(const KVNF::cs_collection_book_action_req& req) {
    player->Send(req);
    auto res = player->Next<KVNF::sc_collection_book_action_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_collection_book_action_res{});
  }
  // The second use is sent only once SkillReady succeeds. A failure there leaves this method
  // alone, so the calling test still runs its remaining checks.
  void KillTheWolf() {
    player->UseSkill(kDevFieldPictorialBookTestWolf);
    ASSERT_TRUE(player->SkillReady());
    player->UseSkill(kDevFieldPictorialBookTestWolf);
  }
  // Gives item ids, because a registration names the very item and not its key; player->Held, used
  // for points and coins, gives a count instead. A missing answer gives an empty list without
  // failing the test, so callers check the size before they index.
  std::vector<std::int64_t> Held(int key, int inven = 2) {
    KVNF::cs_management_item_list_req req;
    req.add_query()->set_inven_type(inven);
    player->Send(req);
    auto res = player->Next<KVNF::sc_management_item_list_res>();
    std::vector<std::int64_t> ids;
    if (res && res->query_size() == 1) {
      for (const KVNF::InvenItem& i : res->query(0).item()) {
        if (i.item().key() == key) ids.push_back(i.item().id());
      }
    }
    return ids;
  }
  // The book points the character holds (in the account's inventory).
  std::int64_t BookPoints() { return player->Held(1, DevFieldPictorialBook::kPointItem); }
  // Registers the held item of `key` in slot `slot` of the blade's group.
  KVNF::sc_collection_book_action_res Register(int key, int slot) {
    // The id is looked up afresh on each call, since a registered item leaves the bag.
    const std::vector<std::int64_t> held = Held(key);
    EXPECT_EQ(held.size(), 1u);
    KVNF::cs_collection_book_action_req req;
    req.set_action(1);
    req.set_group_key(kGroup);
    req.set_slot_num(slot);
    // Id 0 keeps the index in range when nothing is held; the expectation above has already
    // recorded the failure.
    req.set_itemid(held.empty() ? 0 : held[0]);
    return Act(req);
  }
  // FillList adds one pictorial entry for each skill at level 1 or higher, so an empty pictorial
  // list means that no level is bought.
  KVNF::sc_skill_list_res SkillList() {
    KVNF::cs_skill_list_req req;
    req.set_content_type(5);
    player->Send(req);
    auto res = player->Next<KVNF::sc_skill_list_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_skill_list_res{});
  }
  // For action 1 `value` is the level wanted, not a number of levels to add. For action 5 the key
  // and value are sent as 0, `commit` false asks for a preview, and `pictorial` must be true,
  // because Owns goes by that flag for a reset and by the key for a level.
  KVNF::sc_skill_change_res SkillChange(int action, int key, int value, bool commit, bool pictorial) {
    KVNF::cs_skill_change_req req;
    req.set_action(action);
    req.set_key(key);
    req.set_value(value);
    req.set_bcommit(commit);
    req.set_pictorial(pictorial);
    player->Send(req);
    auto res = player->Next<KVNF::sc_skill_change_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_skill_change_res{});
  }
  // The tests read filter 1 for the tower's monsters, 2 for the blade's group, 3 for the servants
  // and 4 for the housing group. A filter without a row gives -1, so it cannot pass for a row with
  // 0 points.
  static int Points(const KVNF::sc_collection_book_list_res& res, int filter) {
    for (const KVNF::PictorialProgress& p : res.progress()) {
      if (p.filter_key() == filter) return p.current_pp();
    }
    return -1;
  }

  // Set in SetUp to the player that Join returns by reference; the fixture does not own it. The
  // helpers use it unchecked, so they need SetUp to have run to its end.
  Player* player = nullptr;
};

// Follows one rank from no kills to claimed. The refused claims sit around the good one on
// purpose: the good one still gives its full 2 points, which shows that a refusal uses nothing up.
TEST_F(DevFieldPictorialBookTest, TheWolfKilledReachesItsFirstRankWhichIsClaimedOnce) {
  KVNF::sc_collection_book_list_res floor = List(0, kTower, 1, 0);
  ASSERT_EQ(floor.collections().notreg_field_monsters_size(), 1);
  EXPECT_EQ(floor.collections().notreg_field_monsters(0).kill_count(), 0);
  EXPECT_EQ(floor.max_floor(), 1);
  EXPECT_EQ(floor.sub_total_pp(), 6);
  EXPECT_EQ(Claim(1, 1, 1).result(), DevFieldPictorialBook::kNotFit) << "not killed yet";

  KillTheWolf();
  // The hit lands after the skill's hit time.
  for (int i = 0; i < 30 && floor.collections().notreg_field_monsters(0).kill_count() == 0; ++i) {
    // The loop ends as soon as the count moves. A kill that never lands ends it after 30 waits of
    // 50 ms, about 1.5 seconds, and the checks below then fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    floor = List(0, kTower, 1, 0);
  }
  ASSERT_EQ(floor.collections().notreg_field_monsters_size(), 1);
  EXPECT_EQ(floor.collections().notreg_field_monsters(0).kill_count(), 1);
  EXPECT_EQ(floor.collections().notreg_field_monsters(0).current_rank(), 1);
  // A tower's notice has category 1 and the tower as its index; a servant group's has category 2
  // and the group key. Other notices may stand in the list, so it is searched rather than read by
  // position.
  bool lit = false;
  for (const KVNF::Notice& n : floor.notices()) lit = lit || (n.category() == 1 && n.index() == kTower);
  EXPECT_TRUE(lit) << "the tower has a rank to claim";

  // An actor that is not on the floor asked for is kUnknown, while a known one whose rank is out
  // of reach is kNotFit.
  EXPECT_EQ(Claim(1, 2, 1).result(), DevFieldPictorialBook::kUnknown) << "no wolf on floor 2";
  EXPECT_EQ(Claim(1, 1, 2).result(), DevFieldPictorialBook::kNotFit) << "rank 2 needs 3 kills";
  const KVNF::sc_collection_book_action_res claimed = Claim(1, 1, 1);
  EXPECT_EQ(claimed.result(), 0);
  EXPECT_EQ(claimed.pp_diff(), 2);
  // The size is a fatal check because the next line indexes the list.
  ASSERT_EQ(claimed.collecion_change_list().update_field_monsters_size(), 1);
  EXPECT_EQ(claimed.collecion_change_list().update_field_monsters(0).last_reward_rank(), 1);
  // A rank already claimed answers kRegistered when it is named, but action 2 answers kNotFit, as
  // it names no rank and finds none waiting.
  EXPECT_EQ(Claim(1, 1, 1).result(), DevFieldPictorialBook::kRegistered);
  EXPECT_EQ(Claim(2, 1, 0).result(), DevFieldPictorialBook::kNotFit) << "nothing left to claim";

  const KVNF::sc_collection_book_list_res after = List(7, 0, 0, 0);
  EXPECT_EQ(after.collections().regist_field_monsters_size(), 0) << "notices only";
  EXPECT_EQ(Points(after, 1), 2);
  EXPECT_EQ(after.pictorial_exp(), 2);
  // With a rank claimed the wolf is listed among the registered monsters, where before it stood in
  // notreg_field_monsters.
  EXPECT_EQ(List(0, kTower, 1, 0).collections().regist_field_monsters(0).last_reward_rank(), 1);
}

// One request is sent four times with only the slot changed, so the answers differ by slot and by
// what went before: wrong item, no such slot, accepted, already registered.
TEST_F(DevFieldPictorialBookTest, RegisteringAnItemTakesItFromTheBagAndSetsItsRarity) {
  KVNF::sc_collection_book_list_res group = List(0, 0, 0, kGroup);
  ASSERT_EQ(group.collections().registstate_units_size(), 2);
  // A reference into `group`, which therefore must not be assigned again while `blade` is in use.
  const KVNF::Collection_Item_RegistState& blade = group.collections().registstate_units(0);
  EXPECT_EQ(blade.item().item().key(), kDevFieldPictorialBookTestBlade);
  EXPECT_EQ(blade.state(), 0);
  const std::vector<std::int64_t> held = Held(kDevFieldPictorialBookTestBlade);
  ASSERT_EQ(held.size(), 1u);
  // The page offers the held items that would fit the slot, here the one blade, by the same id the
  // bag reports.
  ASSERT_EQ(blade.item_list_size(), 1);
  EXPECT_EQ(blade.item_list(0).item().id(), held[0]);

  KVNF::cs_collection_book_action_req req;
  req.set_action(1);
  req.set_group_key(kGroup);
  req.set_slot_num(2);
  req.set_itemid(held[0]);
  EXPECT_EQ(Act(req).result(), DevFieldPictorialBook::kNotFit) << "the blade is not the vest";
  // Slot 9 is not in the group, so the answer is kUnknown; slot 2 exists but wants another item,
  // hence kNotFit above.
  req.set_slot_num(9);
  EXPECT_EQ(Act(req).result(), DevFieldPictorialBook::kUnknown);
  req.set_slot_num(1);
  const KVNF::sc_collection_book_action_res done = Act(req);
  EXPECT_EQ(done.result(), 0);
  EXPECT_EQ(done.pp_diff(), 5);
  ASSERT_EQ(done.collecion_change_list().update_items_size(), 1);
  EXPECT_EQ(done.collecion_change_list().update_items(0).state(), DevFieldPictorialBook::kRarityBit);
  EXPECT_TRUE(Held(kDevFieldPictorialBookTestBlade).empty());
  // The request still names the id that has just left the bag, yet the answer is kRegistered: the
  // slot's state decides before the missing item does.
  EXPECT_EQ(Act(req).result(), DevFieldPictorialBook::kRegistered);
  EXPECT_EQ(Points(List(0, 0, 0, kGroup), 2), 5);
}

// Takes one chair through three states: in the bag, placed during an edit, and back in the bag
// when the edit is dropped. The second chair stays on the table throughout as the control.
TEST_F(DevFieldPictorialBookTest, AHousingObjectGoesInFromTheHousingBagButNotWhileItStandsOnTheLand) {
  constexpr int kHousingGroup = 302, kChair = 8103, kHousingBag = 8;
  // Of the two chairs the first stands on the land's table.
  const std::vector<std::int64_t> held = Held(kChair, kHousingBag);
  ASSERT_EQ(held.size(), 2u);
  // The chair free to register is the second held; the two share a key, so the id alone tells them
  // apart.
  const std::vector<std::int64_t> chairs = {held[1]};
  KVNF::sc_collection_book_list_res group = List(0, 0, 0, kHousingGroup);
  ASSERT_EQ(group.collections().registstate_units_size(), 1);
  ASSERT_EQ(group.collections().registstate_units(0).item_list_size(), 1) << "only the chair in the bag";
  EXPECT_EQ(group.collections().registstate_units(0).item_list(0).item().id(), chairs[0]);

  // The chair is put on the land in edit mode.
  const auto housing = [&](int action, bool placeTheChair) {
    KVNF::cs_housing_action_req req;
    req.set_action(action);
    if (placeTheChair) {
      KVNF::Housing_Structure_Data& add = *req.add_add_housing_data();
      add.mutable_data()->set_uniqueid(40);
      add.mutable_data()->set_structure(803);
      // The item id ties the placed structure to this chair, which is why the page stops offering
      // it.
      add.set_item_id(chairs[0]);
    }
    player->Send(req);
    const auto res = player->Next<KVNF::sc_housing_action_res>();
    // No answer gives -1, so it cannot be taken for the 0 of an accepted action.
    return res ? res->result() : -1;
  };
  // Action 1 starts the edit and action 4 carries the chair. Both must answer 0, or the checks
  // after them would look at a chair that never left the bag.
  ASSERT_EQ(housing(1, false), 0);
  ASSERT_EQ(housing(4, true), 0);
  EXPECT_EQ(List(0, 0, 0, kHousingGroup).collections().registstate_units(0).item_list_size(), 0) << "it stands on the land";
  KVNF::cs_collection_book_action_req req;
  req.set_action(1);
  req.set_group_key(kHousingGroup);
  req.set_slot_num(1);
  req.set_itemid(chairs[0]);
  EXPECT_EQ(Act(req).result(), DevFieldPictorialBook::kNotFit);

  // Leaving edit mode without saving takes it back off the land.
  ASSERT_EQ(housing(3, false), 0);
  // The same request that was refused a moment ago now passes, so the refusal came from where the
  // chair stood and left no mark on the slot.
  const KVNF::sc_collection_book_action_res done = Act(req);
  EXPECT_EQ(done.result(), 0);
  EXPECT_EQ(done.pp_diff(), 5);
  // Comparing the ids, and not just their number, shows that the chair named was taken and not the
  // other one with the same key.
  EXPECT_EQ(Held(kChair, kHousingBag), std::vector<std::int64_t>{held[0]}) << "the chair on the table stays";
  EXPECT_EQ(Points(List(0, 0, 0, kHousingGroup), 4), 5);
}

// The fox and the owl are owned at rank 1 and the stranger is not owned. The fox is claimed by
// name first, so that the claim of all has the owl alone left to take.
TEST_F(DevFieldPictorialBookTest, TheServantsOwnedStandAtTheirRankAndEachRankIsClaimedOnce) {
  constexpr int kServants = 501, kFox = 40001, kOwl = 40002, kStranger = 40003;
  const KVNF::sc_collection_book_list_res page = List(0, 0, 0, kServants);
  ASSERT_EQ(page.collections().regist_summonned_monsters_size(), 2);
  EXPECT_EQ(page.collections().regist_summonned_monsters(0).key(), kFox);
  EXPECT_EQ(page.collections().regist_summonned_monsters(0).current_rank(), 1);
  EXPECT_EQ(page.collections().regist_summonned_monsters(0).last_reward_rank(), 0);
  ASSERT_EQ(page.collections().notreg_summonned_monsters_size(), 1);
  EXPECT_EQ(page.collections().notreg_summonned_monsters(0).key(), kStranger) << "not owned";
  bool lit = false;
  for (const KVNF::Notice& n : page.notices()) lit = lit || (n.category() == 2 && n.index() == kServants);
  EXPECT_TRUE(lit) << "the owned servants' first ranks wait";

  // A servant is named by its group and actor, with no tower or floor, unlike the wolf's claim.
  const auto claim = [&](int actor, int rank) {
    KVNF::cs_collection_book_action_req req;
    req.set_action(1);
    req.set_group_key(kServants);
    req.set_mon_key(actor);
    req.set_rank_value(rank);
    return Act(req);
  };
  // The gain is (rank - last claimed) * points, here (1 - 0) * 1 = 1.
  const KVNF::sc_collection_book_action_res fox = claim(kFox, 1);
  EXPECT_EQ(fox.result(), 0);
  EXPECT_EQ(fox.pp_diff(), 1);
  ASSERT_EQ(fox.collecion_change_list().update_summonned_monsters_size(), 1);
  EXPECT_EQ(fox.collecion_change_list().update_summonned_monsters(0).last_reward_rank(), 1);
  EXPECT_EQ(claim(kFox, 1).result(), DevFieldPictorialBook::kRegistered);
  EXPECT_EQ(claim(kFox, 2).result(), DevFieldPictorialBook::kNotFit) << "rank 2 not reached";
  // An actor not owned stands at rank 0, so rank 1 is out of its reach: kNotFit and not kUnknown,
  // since the group does list it.
  EXPECT_EQ(claim(kStranger, 1).result(), DevFieldPictorialBook::kNotFit);

  KVNF::cs_collection_book_action_req all;
  all.set_action(2);
  all.set_group_key(kServants);
  const KVNF::sc_collection_book_action_res rest = Act(all);
  EXPECT_EQ(rest.result(), 0);
  ASSERT_EQ(rest.collecion_change_list().update_summonned_monsters_size(), 1);
  EXPECT_EQ(rest.collecion_change_list().update_summonned_monsters(0).key(), kOwl);
  EXPECT_EQ(Act(all).result(), DevFieldPictorialBook::kNotFit) << "nothing left to claim";
  // One point from the fox's claim and one from the owl's make 2.
  EXPECT_EQ(Points(List(7, 0, 0, 0), 3), 2);
}

// The fox's book skin stands unclaimed until the character holds it, then
// waits (a red dot for its group), is claimed once for the group's points,
// and is also taken by the group's register-all.
TEST_F(DevFieldPictorialBookTest, AServantsSkinHeldIsClaimedOnceForItsPoints) {
  constexpr int kServants = 501, kFox = 40001, kCoat = 7311;
  // Gives -1 when the coat is not on the page at all, which keeps that apart from state 0, where
  // it is listed but not held.
  const auto skinState = [&](const KVNF::sc_collection_book_list_res& page) {
    for (const KVNF::Collection_Item_RegistState& s : page.collections().regist_skins()) {
      if (s.item().item().key() == kCoat) return s.state();
    }
    return -1;
  };
  // The skin goes by its item key, not by an item id as the blade does, because a claim does not
  // take the skin away.
  const auto claimSkin = [&](int actor, int item) {
    KVNF::cs_collection_book_action_req req;
    req.set_action(1);
    req.set_group_key(kServants);
    req.set_slot_num(1);
    req.set_mon_key(actor);
    req.set_itemkey(item);
    return Act(req);
  };
  EXPECT_EQ(skinState(List(0, 0, 0, kServants)), 0) << "not held";
  // The coat belongs to the fox but is not held, so it is kNotFit; an item that is no skin of the
  // fox is kUnknown.
  EXPECT_EQ(claimSkin(kFox, kCoat).result(), DevFieldPictorialBook::kNotFit);
  EXPECT_EQ(claimSkin(kFox, 9999).result(), DevFieldPictorialBook::kUnknown) << "not the fox's skin";

  KVNF::cs_purchase_summoned_monster_skin_req buy;
  buy.set_skin_item_key(kCoat);
  player->Send(buy);
  const auto bought = player->Next<KVNF::sc_purchase_summoned_monster_skin_res>();
  ASSERT_TRUE(bought && bought->result() == 0);
  // The states do not rise in order: 0 is not held, 2 is held and waiting, 1 is claimed.
  EXPECT_EQ(skinState(List(0, 0, 0, kServants)), 2) << "held: it waits";
  // The points are compared with those before the claim, so the check does not depend on what else
  // the servants' filter has counted.
  const int before = Points(List(7, 0, 0, 0), 3);
  const KVNF::sc_collection_book_action_res claimed = claimSkin(kFox, kCoat);
  ASSERT_EQ(claimed.result(), 0);
  EXPECT_EQ(claimed.pp_diff(), 1);
  ASSERT_EQ(claimed.collecion_change_list().update_summon_skins_size(), 1);
  EXPECT_EQ(claimed.collecion_change_list().update_summon_skins(0).state(), 1);
  EXPECT_EQ(claimed.collecion_change_list().update_summon_skins(0).slotnum(), 1);
  EXPECT_EQ(claimSkin(kFox, kCoat).result(), DevFieldPictorialBook::kRegistered) << "once";
  EXPECT_EQ(skinState(List(0, 0, 0, kServants)), 1);
  EXPECT_EQ(Points(List(7, 0, 0, 0), 3), before + 1);
}

// Nothing is claimed beforehand, so one request takes all that waits: 1 point for the fox's rank,
// 1 for the owl's and 1 for the coat, 3 in all.
TEST_F(DevFieldPictorialBookTest, AServantGroupsRegisterAllTakesTheSkinsHeldToo) {
  constexpr int kServants = 501, kCoat = 7311;
  KVNF::cs_purchase_summoned_monster_skin_req buy;
  buy.set_skin_item_key(kCoat);
  player->Send(buy);
  const auto bought = player->Next<KVNF::sc_purchase_summoned_monster_skin_res>();
  ASSERT_TRUE(bought && bought->result() == 0);
  KVNF::cs_collection_book_action_req all;
  all.set_action(2);
  all.set_group_key(kServants);
  const KVNF::sc_collection_book_action_res res = Act(all);
  ASSERT_EQ(res.result(), 0);
  EXPECT_EQ(res.collecion_change_list().update_summonned_monsters_size(), 2) << "the fox's and the owl's first ranks";
  ASSERT_EQ(res.collecion_change_list().update_summon_skins_size(), 1);
  EXPECT_EQ(res.collecion_change_list().update_summon_skins(0).item().item().key(), kCoat);
  EXPECT_EQ(res.pp_diff(), 3);
  EXPECT_EQ(Act(all).result(), DevFieldPictorialBook::kNotFit) << "nothing left to claim";
}

TEST_F(DevFieldPictorialBookTest, ARegistrationGivesItsBookPoints) {
  // A start at 0 lets the later counts be read as plain sums: 5 for the blade, then 5 + 2 = 7 with
  // the wolf's rank.
  EXPECT_EQ(BookPoints(), 0) << "the character starts without book points";
  ASSERT_EQ(Register(kDevFieldPictorialBookTestBlade, 1).result(), 0);
  EXPECT_EQ(BookPoints(), 5);
  KillTheWolf();
  ASSERT_EQ(Claim(1, 1, 1).result(), 0);
  EXPECT_EQ(BookPoints(), 7) << "the wolf's first rank gives its 2 points";
  EXPECT_EQ(Claim(1, 1, 1).result(), DevFieldPictorialBook::kRegistered);
  EXPECT_EQ(BookPoints(), 7) << "a refused claim gives nothing";
}

// The points run 0, 5 for the blade, 3 after level 1, 8 with the second item, 4 after level 2, and
// 10 once the reset returns 2 + 4. Reading them after each refusal shows that nothing was charged.
TEST_F(DevFieldPictorialBookTest, BookSkillsRiseALevelAtATimeForTheirPointsAndAResetGivesThemBack) {
  constexpr int kSkill = 801;
  constexpr int kLevelUp = 1, kReset = 5;
  EXPECT_EQ(SkillList().pictorial_size(), 0);
  EXPECT_EQ(SkillChange(kLevelUp, kSkill, 1, false, false).result(), 1) << "no points held";
  EXPECT_EQ(SkillList().pictorial_size(), 0) << "a refused level changes nothing";

  ASSERT_EQ(Register(kDevFieldPictorialBookTestBlade, 1).result(), 0);
  ASSERT_EQ(BookPoints(), 5);
  // The 5 points would pay for the next level, so this refusal comes from skipping level 1 and not
  // from the price.
  EXPECT_EQ(SkillChange(kLevelUp, kSkill, 2, false, false).result(), 1) << "not the next level";
  EXPECT_EQ(BookPoints(), 5);
  const KVNF::sc_skill_change_res up = SkillChange(kLevelUp, kSkill, 1, false, false);
  EXPECT_EQ(up.result(), 0);
  // The request was sent with the flag false; Change sets it in the answer for any skill change it
  // handles.
  EXPECT_TRUE(up.pictorial());
  ASSERT_EQ(up.add_list_size(), 1);
  EXPECT_EQ(up.add_list(0).level(), 1);
  EXPECT_EQ(BookPoints(), 3) << "the first level costs 2";

  // With 3 points held the step is the right one and just the price fails, the opposite of the
  // refusal above.
  const KVNF::sc_skill_change_res short_ = SkillChange(kLevelUp, kSkill, 2, false, false);
  EXPECT_EQ(short_.result(), 1) << "the second level costs 4";
  EXPECT_EQ(short_.update_list_size(), 0);
  EXPECT_EQ(BookPoints(), 3);
  ASSERT_EQ(SkillList().pictorial_size(), 1);
  EXPECT_EQ(SkillList().pictorial(0).level(), 1) << "refused while short, nothing changed";

  ASSERT_EQ(Register(2201, 2).result(), 0);
  ASSERT_EQ(BookPoints(), 8);
  const KVNF::sc_skill_change_res second = SkillChange(kLevelUp, kSkill, 2, false, false);
  // A skill's first level comes in add_list and later ones in update_list.
  ASSERT_EQ(second.update_list_size(), 1);
  EXPECT_EQ(second.update_list(0).level(), 2);
  EXPECT_EQ(BookPoints(), 4);
  EXPECT_EQ(SkillChange(kLevelUp, kSkill, 3, false, false).result(), 1) << "above the highest level";
  EXPECT_EQ(BookPoints(), 4);

  // Without the commit flag Reset fills in what would come back and stops there.
  const KVNF::sc_skill_change_res preview = SkillChange(kReset, 0, 0, false, true);
  ASSERT_EQ(preview.items_size(), 1);
  EXPECT_EQ(preview.items(0).item().key(), DevFieldPictorialBook::kPointItem);
  EXPECT_EQ(preview.items(0).item().count(), 6);
  EXPECT_EQ(SkillList().pictorial(0).level(), 2) << "a preview changes nothing";
  EXPECT_EQ(BookPoints(), 4);
  const KVNF::sc_skill_change_res reset = SkillChange(kReset, 0, 0, true, true);
  EXPECT_EQ(reset.result(), 0);
  // One entry for each skill, not for each level: skill 801 had two levels and is listed once.
  EXPECT_EQ(reset.del_list_size(), 1);
  EXPECT_EQ(SkillList().pictorial_size(), 0);
  EXPECT_EQ(BookPoints(), 10) << "the points spent come back";
}

// The skill's second level costs an item besides its points: 100 coins
// (item 101, in the account's inventory), which the character holds, or a
// reset stone (item 8003), which it does not.
class DevFieldPictorialBookItemCostTest : public DevFieldPictorialBookTest {
 protected:
  // Virtual so that a derived fixture changes the item alone; Adjust and the tests both ask this
  // method and so stay in step.
  virtual int CostItem() const { return 101; }
  void Adjust(DevFieldScenario& scenario) override {
    // The entries go by level - 1: null leaves the first level at its points alone, and the second
    // entry belongs to level 2. The tests buy skill 801, so it has to be the scenario's first
    // skill.
    scenario.pictorialBook["skills"][0]["items"] = nlohmann::json::array({nullptr, {{"key", CostItem()}, {"count", 100}}});
  }
  // Buys the first level and earns the points of the second.
  void ReachTheSecondLevelsPoints() {
    // Two registrations give 5 + 5 = 10 points and the first level takes 2, which leaves 8, more
    // than the 4 the second level costs. Points are thus not what decides in the tests that
    // follow.
    ASSERT_EQ(Register(kDevFieldPictorialBookTestBlade, 1).result(), 0);
    ASSERT_EQ(Register(2201, 2).result(), 0);
    ASSERT_EQ(SkillChange(1, 801, 1, false, false).result(), 0);
    ASSERT_EQ(BookPoints(), 8);
  }
};

class DevFieldPictorialBookUnheldItemCostTest : public DevFieldPictorialBookItemCostTest {
 protected:
  int CostItem() const override { return 8003; }
};

TEST_F(DevFieldPictorialBookItemCostTest, ALevelThatCostsAnItemTakesIt) {
  ReachTheSecondLevelsPoints();
  // The coins are compared with the count before the purchase, so the test needs at least 100 of
  // them but no exact sum.
  const std::int64_t coins = player->Held(1, CostItem());
  ASSERT_GE(coins, 100) << "the sample character starts with coins";
  ASSERT_EQ(SkillChange(1, 801, 2, false, false).result(), 0);
  EXPECT_EQ(BookPoints(), 4);
  EXPECT_EQ(player->Held(1, CostItem()), coins - 100) << "the second level takes its coins";
}

TEST_F(DevFieldPictorialBookUnheldItemCostTest, WithoutTheLevelsItemTheLevelIsRefusedAndNothingTaken) {
  ReachTheSecondLevelsPoints();
  // Makes sure that the item is really missing; otherwise the refusal below would have no cause to
  // test.
  ASSERT_EQ(player->Held(2, CostItem()), 0);
  EXPECT_EQ(SkillChange(1, 801, 2, false, false).result(), 1);
  // The points and the item go into one exchange, so a missing item also keeps the points from
  // being taken.
  EXPECT_EQ(BookPoints(), 8) << "the points stay when the item is short";
  EXPECT_EQ(SkillList().pictorial(0).level(), 1);
}

// The book's reset priced at one reset stone (item 8003), which the
// character does not hold.
class DevFieldPictorialBookPricedResetTest : public DevFieldPictorialBookTest {
 protected:
  void Adjust(DevFieldScenario& scenario) override {
    // Without this key the reset is free, as in the tests of the plain fixture.
    scenario.pictorialBook["resetPrice"] = {{"key", 8003}, {"count", 1}};
  }
};

TEST_F(DevFieldPictorialBookPricedResetTest, AResetWhosePriceIsNotHeldIsRefusedAndKeepsTheLevels) {
  ASSERT_EQ(Register(kDevFieldPictorialBookTestBlade, 1).result(), 0);
  ASSERT_EQ(SkillChange(1, 801, 1, false, false).result(), 0);
  ASSERT_EQ(BookPoints(), 3);
  // Sent with commit true, since a preview returns before the price is looked at.
  const KVNF::sc_skill_change_res reset = SkillChange(5, 0, 0, true, true);
  EXPECT_EQ(reset.result(), 1);
  // The deleted skills are written inside the exchange's callback, so a price that cannot be paid
  // leaves the list empty.
  EXPECT_EQ(reset.del_list_size(), 0);
  ASSERT_EQ(SkillList().pictorial_size(), 1);
  EXPECT_EQ(SkillList().pictorial(0).level(), 1);
  EXPECT_EQ(BookPoints(), 3) << "no points given back";
}

}  // namespace
