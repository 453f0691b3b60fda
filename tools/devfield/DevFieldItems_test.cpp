// Items in the field server: the inventories the relay start lists, item
// use, equipment seen by the others, moves, disassembly, boxes, the kill's
// loot, what the server refuses and the key-value data.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldItemSteps.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devgateway/DevGateway.h"

namespace {

using devfield::DevFieldItems;
using devfield::DevFieldScenario;
using devfield::DevFieldServer;
using Player = devfield::testing::DevFieldPlayer;
using Amounts = std::vector<std::pair<std::int64_t, std::int64_t>>;

// The number 1001 turns up here in three separate roles: this character id, the ore's item key and
// the number of the first quick slot. Which one a check means follows from the field it reads.
constexpr std::int64_t kDevFieldItemsTestTester = 1001;
constexpr std::int64_t kWolf = 3001;
// Item keys, which name a kind of item. Requests take the id of a single record instead, so tests
// go from key to id through `ids` or ByKey.
constexpr int kDevFieldItemsTestGold = 101, kOre = 1001, kBlade = 2101, kFang = 2102, kPracticeSword = 2103, kVest = 2201, kDevFieldItemsTestPotion = 5001, kBox = 6001;
// The subscriptions as the client makes them at relay start.
constexpr int kCommon = 1, kUser = 2, kDevFieldItemsTestBag = 3, kStorage = 6;


// Each test gets its own gateway and server with the MainRoad scenario. A test that needs other
// data calls Stop, alters a fresh scenario and calls Start again, because the scenario is handed
// over when the server is built.
class DevFieldItemsTest : public ::testing::Test, public devfield::testing::DevFieldItemSteps {
 protected:
  void SetUp() override { Start(MainRoad()); }
  void TearDown() override { Stop(); }
  // The gateway has to be running before the server attaches and before any player connects to its
  // port. A failed ASSERT here leaves only this method, not the test that called it.
  void Start(DevFieldScenario scenario) {
    ASSERT_TRUE(gw.Start());
    field = std::make_unique<DevFieldServer>(std::move(scenario));
    field->Attach(gw);
  }
  // Without a server this does nothing, so TearDown may follow a test that has already stopped it.
  // The server detaches while the gateway still runs and is destroyed last.
  void Stop() {
    if (!field) return;
    field->Detach();
    gw.Stop();
    field.reset();
  }
  // Opens the connection and no more, for tests that send the entry messages themselves. EXPECT is
  // used because an ASSERT cannot leave a function that returns a value.
  std::unique_ptr<Player> Join() {
    auto p = std::make_unique<Player>(gw.Port());
    EXPECT_TRUE(p->Open());
    return p;
  }
  // In the field, the bag's items by key in `ids`.
  std::unique_ptr<Player> Enter(const std::string& account, KVNF::sc_channel_relaystart_res* res = nullptr) {
    auto p = Join();
    const KVNF::sc_channel_relaystart_res started = p->Enter(account, Subscribing());
    const KVNF::InvenItemQueryResult* bag = Result(started, kDevFieldItemsTestBag);
    EXPECT_TRUE(bag);
    if (bag) {
      // Each entry overwrites the ids by key. A test that goes on using an id for the first player
      // after a second one has entered needs both bags to give that key the same id.
      for (const KVNF::InvenItem& i : bag->item()) ids[i.item().key()] = i.item().id();
    }
    if (res) *res = started;
    return p;
  }

  // Declared before the server so that it is destroyed after it, since the server is attached to
  // it.
  devgateway::DevGateway gw;
  std::unique_ptr<DevFieldServer> field;
  // Filled from the bag at entry only, so items gained later, such as the fang, must be looked up
  // with Listed. Reading a missing key through [] inserts it with id 0.
  std::map<int, std::int64_t> ids;
};

TEST_F(DevFieldItemsTest, TheRelayStartListsTheStartItemsPerSubscription) {
  KVNF::sc_channel_relaystart_res res;
  auto tester = Enter("dev", &res);
  // The player's own record carries its hit points, whole as it is.
  ASSERT_GT(res.pc_size(), 0);
  EXPECT_GT(res.pc(0).hp_max(), 0);
  EXPECT_EQ(res.pc(0).hp(), res.pc(0).hp_max());
  const KVNF::InvenItemQueryResult* bag = Result(res, kDevFieldItemsTestBag);
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->inven_type(), 2);
  EXPECT_EQ(bag->inven_size(), 30);
  // Seven records are listed and one of them is worn, so six slots are taken: 30 - 6 = 24. The
  // potion still counts although it sits on a quick slot.
  EXPECT_EQ(bag->inven_remains(), 24) << "the worn practice sword takes no slot";
  ASSERT_EQ(bag->item_size(), 7);  // with the servant treats and the practice sword
  ASSERT_TRUE(ByKey(bag->item(), kDevFieldItemsTestPotion));
  EXPECT_EQ(ByKey(bag->item(), kDevFieldItemsTestPotion)->item().count(), 5);
  EXPECT_EQ(ByKey(bag->item(), kDevFieldItemsTestPotion)->slot(), 1001) << "on the first quick slot";
  EXPECT_FALSE(ByKey(bag->item(), kDevFieldItemsTestPotion)->equipped()) << "a quick slot's potion is not worn";
  EXPECT_EQ(ByKey(bag->item(), kBox)->item().count(), 2);
  EXPECT_FALSE(ByKey(bag->item(), kBlade)->equipped());
  ASSERT_TRUE(ByKey(bag->item(), kPracticeSword));
  EXPECT_TRUE(ByKey(bag->item(), kPracticeSword)->equipped()) << "worn from the start";
  // The worn item shows in two places, flagged in the owner's bag and by key on the actor that
  // others see. Both have to agree.
  ASSERT_EQ(res.pc(0).equipped_size(), 1);
  EXPECT_EQ(res.pc(0).equipped(0).key(), kPracticeSword);
  ASSERT_TRUE(Result(res, kUser));
  ASSERT_EQ(Result(res, kUser)->item_size(), 6)
      << "the gold, the guard stamp's points, the casino chips, the constellation coins and two fusion mileages";
  ASSERT_TRUE(ByKey(Result(res, kUser)->item(), kDevFieldItemsTestGold));
  EXPECT_EQ(ByKey(Result(res, kUser)->item(), kDevFieldItemsTestGold)->item().count(), 500);
  ASSERT_TRUE(Result(res, kCommon));
  ASSERT_EQ(Result(res, kCommon)->item_size(), 1) << "the bag's potions, by their filter";
  EXPECT_EQ(Result(res, kCommon)->item(0).item().key(), kDevFieldItemsTestPotion);
  ASSERT_TRUE(Result(res, kStorage));
  EXPECT_EQ(Result(res, kStorage)->item_size(), 0);
  // The quick slot is also part of the control data, with the potion's total of 5 repeated there,
  // so both sides must match the bag's record.
  ASSERT_EQ(res.control().items_size(), 1);
  EXPECT_EQ(res.control().items(0).slot(), 1001);
  EXPECT_EQ(res.control().items(0).key(), kDevFieldItemsTestPotion);
  EXPECT_EQ(res.control().items(0).total_amount(), 5);
  // The same character's items again, under the ids they had.
  tester.reset();
  // Copied before the second entry writes into `ids`. Comparing whole maps also catches a start
  // item handed out a second time under a key the first bag did not have.
  const std::map<int, std::int64_t> first = ids;
  auto again = Enter("dev");
  EXPECT_EQ(ids, first);
}

// The wearer sees its item change; everyone in the capsule sees the
// equipment change, and one entering later sees what it wears.
TEST_F(DevFieldItemsTest, EquippingChangesTheEquipmentTheOthersSee) {
  auto tester = Enter("dev");
  // The answer is only the result code. What changed for the wearer arrives separately as a pushed
  // change of the bag subscription, which is read next.
  EXPECT_EQ(Change(*tester, DevFieldItems::kEquip, ids[kBlade]).result(), 0);
  const auto mine = NextChange(*tester, kDevFieldItemsTestBag);
  ASSERT_TRUE(mine);
  ASSERT_EQ(mine->update_items_size(), 2) << "the blade on, the practice sword in its place off";
  const KVNF::InvenItem* blade = ByKey(mine->update_items(), kBlade);
  ASSERT_TRUE(blade);
  EXPECT_TRUE(blade->equipped());
  EXPECT_EQ(blade->equipped_type(), 1);
  ASSERT_TRUE(ByKey(mine->update_items(), kPracticeSword));
  EXPECT_FALSE(ByKey(mine->update_items(), kPracticeSword)->equipped());
  // Worn, it may be taken off and no longer put on.
  const auto& enable = blade->enable();
  EXPECT_NE(std::find(enable.begin(), enable.end(), 7), enable.end());
  EXPECT_EQ(std::find(enable.begin(), enable.end(), 6), enable.end());
  KVNF::sc_channel_relaystart_res seen;
  auto peer = Enter("peer", &seen);
  const KVNF::PC* wearer = nullptr;
  // Goes through all actors and keeps the match once found. The pointer refers into `seen`, so
  // `seen` must outlive it.
  for (const KVNF::PC& pc : seen.pc()) wearer = pc.id() == kDevFieldItemsTestTester ? &pc : wearer;
  ASSERT_TRUE(wearer);
  // Exactly one item is expected: the practice sword that the blade replaced must be gone from the
  // actor, not merely listed after it.
  ASSERT_EQ(wearer->equipped_size(), 1);
  EXPECT_EQ(wearer->equipped(0).key(), kBlade);
  // A second weapon takes the first one's place.
  tester->UseSkill(kWolf);
  // The wolf falls to the second use of the skill, and that use has to wait until the skill is
  // ready again.
  ASSERT_TRUE(tester->SkillReady());
  tester->UseSkill(kWolf);
  ASSERT_TRUE(NextChange(*tester, kDevFieldItemsTestBag)) << "the wolf's fang";
  // The bag is listed anew because the fang came after entry and so has no id in `ids`.
  const KVNF::InvenItemQueryResult bag = Listed(*tester);
  const KVNF::InvenItem* fang = ByKey(bag.item(), kFang);
  ASSERT_TRUE(fang);
  const std::int64_t fangId = fang->item().id();
  EXPECT_EQ(Change(*tester, DevFieldItems::kEquip, fangId).result(), 0);
  // Matches a push that puts equipment on the tester's actor. The peer entered after the blade was
  // put on, so the first one it can receive is the fang's.
  auto wears = [](const KVNF::sc_channel_update_push& p) {
    return p.pcupdate_size() > 0 && p.pcupdate(0).id() == kDevFieldItemsTestTester && p.pcupdate(0).add_list_size() > 0;
  };
  const auto swapped = peer->NextWhere<KVNF::sc_channel_update_push>(wears);
  ASSERT_TRUE(swapped);
  // The lists identify items differently: what is put on is checked by its key, what is taken off
  // by its item id.
  EXPECT_EQ(swapped->pcupdate(0).add_list(0).key(), kFang);
  ASSERT_EQ(swapped->pcupdate(0).del_list_size(), 1);
  EXPECT_EQ(swapped->pcupdate(0).del_list(0), ids[kBlade]);
  EXPECT_TRUE(tester->NextWhere<KVNF::sc_channel_update_push>(wears)) << "the wearer's own actor too";
  EXPECT_EQ(Change(*tester, DevFieldItems::kTakeOff, fangId).result(), 0);
  // The swap's push had a del_list too and would also match this filter. It was read above, which
  // leaves the push of the taking off for this wait.
  const auto off = peer->NextWhere<KVNF::sc_channel_update_push>(
      [](const KVNF::sc_channel_update_push& p) { return p.pcupdate_size() > 0 && p.pcupdate(0).del_list_size() > 0; });
  ASSERT_TRUE(off);
  EXPECT_EQ(off->pcupdate(0).del_list(0), fangId);
}

// A potion goes on the quick slot the client names, in the client's
// numbering (1001 the first); a number outside the eight slots is refused.
TEST_F(DevFieldItemsTest, APotionGoesOnTheQuickSlotTheClientNames) {
  auto tester = Enter("dev");
  KVNF::cs_management_item_change_req req;
  req.set_context(42);
  req.set_action(DevFieldItems::kEquip);
  req.set_id(ids[kDevFieldItemsTestPotion]);
  req.set_value(1);
  req.set_inven_type(2);
  // The valid numbers are 1001 to 1008. 1000 and 1009 are the nearest ones outside on either side,
  // while 0 and 7 show that a plain index is not accepted.
  for (int refused : {0, 7, 1000, 1009}) {
    req.set_quick_slot_index(refused);
    tester->Send(req);
    const auto res = tester->Next<KVNF::sc_management_item_change_res>();
    ASSERT_TRUE(res) << refused;
    EXPECT_EQ(res->result(), DevFieldItems::kRefused) << refused;
  }
  // The potion starts on 1001, so another slot is needed for the placement to be visible as a
  // change.
  req.set_quick_slot_index(1003);
  tester->Send(req);
  const auto res = tester->Next<KVNF::sc_management_item_change_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), 0);
  // A placement arrives among the added items of the control update, not the updated ones, so the
  // filter asks for that list to be filled.
  const auto placed = tester->NextWhere<KVNF::sc_channel_update_push>([](const KVNF::sc_channel_update_push& p) {
    return p.controlupdate_size() > 0 && p.controlupdate(0).update_items().added_items_size() > 0;
  });
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->controlupdate(0).update_items().added_items(0).slot(), 1003);
  EXPECT_EQ(ByKey(Listed(*tester).item(), kDevFieldItemsTestPotion)->slot(), 1003);
}

// A quick slot potion's automatic use goes on and off for the slot it sits
// on, is shown as the slot's "active", and goes with the potion off the slot.
TEST_F(DevFieldItemsTest, AutomaticUseFollowsThePotionOnItsQuickSlot) {
  auto tester = Enter("dev");
  const std::int64_t potion = ids[kDevFieldItemsTestPotion];
  // Builds the request by hand because the slot number has to be set. A missing answer gives -1,
  // which equals none of the results compared with 0 and so fails those checks.
  const auto autoUse = [&](int action, int slot) {
    KVNF::cs_management_item_change_req req;
    req.set_context(42);
    req.set_action(action);
    req.set_id(potion);
    req.set_inven_type(2);
    req.set_quick_slot_index(slot);
    tester->Send(req);
    const auto res = tester->Next<KVNF::sc_management_item_change_res>();
    return res ? res->result() : -1;
  };
  // Waits for the next push that updates a quick slot. With no push the result is -1, so it is not
  // mistaken for the switched off state 0.
  const auto shownActive = [&]() {
    const auto push = tester->NextWhere<KVNF::sc_channel_update_push>([](const KVNF::sc_channel_update_push& p) {
      return p.controlupdate_size() > 0 && p.controlupdate(0).update_items().update_items_size() > 0;
    });
    return push ? push->controlupdate(0).update_items().update_items(0).active() : -1;
  };
  // The potion sits on 1001. Naming its id is not enough, the slot in the request must be the one
  // it occupies.
  EXPECT_EQ(autoUse(DevFieldItems::kAutoUseOn, 1002), DevFieldItems::kRefused) << "not the potion's slot";
  ASSERT_EQ(autoUse(DevFieldItems::kAutoUseOn, 1001), 0);
  EXPECT_EQ(shownActive(), 1);
  ASSERT_EQ(autoUse(DevFieldItems::kAutoUseOff, 1001), 0);
  EXPECT_EQ(shownActive(), 0);
  // Switched on again so that the potion leaves its slot while automatic use is active. Otherwise
  // the final check for 0 would prove nothing.
  ASSERT_EQ(autoUse(DevFieldItems::kAutoUseOn, 1001), 0);
  EXPECT_EQ(shownActive(), 1);
  ASSERT_EQ(Change(*tester, DevFieldItems::kTakeOff, potion).result(), 0);
  EXPECT_EQ(autoUse(DevFieldItems::kAutoUseOn, 1001), DevFieldItems::kRefused) << "off its slot";
  KVNF::cs_management_item_change_req back;
  back.set_action(DevFieldItems::kEquip);
  back.set_id(potion);
  back.set_value(1);
  back.set_inven_type(2);
  back.set_quick_slot_index(1001);
  tester->Send(back);
  ASSERT_EQ(tester->Next<KVNF::sc_management_item_change_res>()->result(), 0);
  // Putting the potion back is an added item of the control update, which is why shownActive,
  // which looks at updated items, cannot be used here.
  const auto placed = tester->NextWhere<KVNF::sc_channel_update_push>([](const KVNF::sc_channel_update_push& p) {
    return p.controlupdate_size() > 0 && p.controlupdate(0).update_items().added_items_size() > 0;
  });
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->controlupdate(0).update_items().added_items(0).active(), 0) << "back without automatic use";
}

// A potion from the quick slot heals, its count and cool time are pushed,
// and another one inside the cool time is refused.
TEST_F(DevFieldItemsTest, APotionHealsAndCoolsDown) {
  auto tester = Enter("dev");
  auto peer = Enter("peer");
  // The tester must be hurt first, or the potion would have nothing to heal. The peer's hit brings
  // it down to 50.
  peer->UseSkill(kDevFieldItemsTestTester);
  // The server's state is read directly below, so the test first waits for a push that shows the
  // hit was handled.
  ASSERT_TRUE(tester->NextWhere<KVNF::sc_channel_command_push>(
      [](const KVNF::sc_channel_command_push& p) { return p.pc_size() > 0 && p.pc(0).command().id() == 4; }));
  ASSERT_EQ(field->CharacterState(kDevFieldItemsTestTester)->hp, 50);
  KVNF::cs_channel_action_req drink;
  // The quick slot drinks through a channel action, with the item's id in sub_id, rather than
  // through the item change request.
  drink.mutable_command()->set_id(DevFieldItems::kItemUseAction);
  drink.mutable_command()->set_sub_id(ids[kDevFieldItemsTestPotion]);
  drink.mutable_command()->set_value(1);
  tester->Send(drink);
  // Asks for a positive difference, so a push about the loss from the peer's hit is passed over.
  const auto healed = peer->NextWhere<KVNF::sc_channel_update_push>([](const KVNF::sc_channel_update_push& p) {
    return p.pcupdate_size() > 0 && p.pcupdate(0).id() == kDevFieldItemsTestTester && p.pcupdate(0).hp_diff_size() > 0 &&
           p.pcupdate(0).hp_diff(0) > 0;
  });
  ASSERT_TRUE(healed) << "the others see the hit points";
  // The push carries both the new total and the gain: 50 + 30 = 80.
  EXPECT_EQ(healed->pcupdate(0).hp(0), 80);
  EXPECT_EQ(healed->pcupdate(0).hp_diff(0), 30);
  EXPECT_EQ(field->CharacterState(kDevFieldItemsTestTester)->hp, 80);
  const auto pushed = tester->NextWhere<KVNF::sc_channel_update_push>(
      [](const KVNF::sc_channel_update_push& p) { return p.controlupdate_size() > 0; });
  ASSERT_TRUE(pushed);
  const KVNF::PCControlUpdate& control = pushed->controlupdate(0);
  ASSERT_EQ(control.update_items().update_items_size(), 1);
  const KVNF::PCControlItem& slot = control.update_items().update_items(0);
  EXPECT_EQ(slot.slot(), 1001);
  // One of the five start potions is gone. The slot repeats the count that the bag's record holds.
  EXPECT_EQ(slot.current_amount(), 4);
  EXPECT_EQ(slot.cooltime(), 3000);
  EXPECT_GT(slot.duration(), 2000);
  bool counted = false;
  // One push may carry changes for several subscriptions, and the potion also belongs to the
  // common one by its filter. Only the bag's entry is examined here.
  for (const auto& item : control.update_subscribe().item()) {
    if (item.subscribe_id() == kDevFieldItemsTestBag && item.update_items_size() == 1) counted = item.update_items(0).item().count() == 4;
  }
  EXPECT_TRUE(counted) << "the count change goes to the bag";
  // This second potion goes through the item change request, so the cool time started by the
  // channel action holds for both ways of using it. The count below stays at 4.
  EXPECT_EQ(Change(*tester, DevFieldItems::kUse, ids[kDevFieldItemsTestPotion], 1).result(), DevFieldItems::kCooling);
  EXPECT_EQ(ByKey(Listed(*tester).item(), kDevFieldItemsTestPotion)->item().count(), 4);
}

// The slot's last potion drunk, its record goes from the bag and the slot.
TEST_F(DevFieldItemsTest, TheLastPotionOfAQuickSlotLeavesIt) {
  // SetUp has already started the standard scenario, so that server has to go before one with a
  // single potion can take its place.
  Stop();
  DevFieldScenario one = MainRoad();
  // Only the potion's start count becomes 1, every other item keeps its own.
  for (auto& start : one.items.start) start.count = start.key == kDevFieldItemsTestPotion ? 1 : start.count;
  Start(std::move(one));
  auto tester = Enter("dev");
  KVNF::cs_channel_action_req drink;
  drink.mutable_command()->set_id(DevFieldItems::kItemUseAction);
  // No value is set here, unlike in the test above, and one potion is still drunk.
  drink.mutable_command()->set_sub_id(ids[kDevFieldItemsTestPotion]);
  tester->Send(drink);
  const auto pushed = tester->NextWhere<KVNF::sc_channel_update_push>(
      [](const KVNF::sc_channel_update_push& p) { return p.controlupdate_size() > 0; });
  ASSERT_TRUE(pushed);
  const KVNF::PCControlUpdate& control = pushed->controlupdate(0);
  // An emptied slot is reported as a deletion by item id, not as an update with amount 0.
  ASSERT_EQ(control.update_items().deleted_items_size(), 1);
  EXPECT_EQ(control.update_items().deleted_items(0), ids[kDevFieldItemsTestPotion]);
  bool gone = false;
  for (const auto& item : control.update_subscribe().item()) {
    gone |= item.subscribe_id() == kDevFieldItemsTestBag && item.deleted_items_size() == 1 && item.deleted_items(0) == ids[kDevFieldItemsTestPotion];
  }
  EXPECT_TRUE(gone);
  // The record itself is gone, so a lookup by key finds nothing rather than a stack of 0.
  EXPECT_FALSE(ByKey(Listed(*tester).item(), kDevFieldItemsTestPotion));
}

// The wolf's drop comes into its killer's bag as a pushed change, with the
// drop's presentation from the wolf.
TEST_F(DevFieldItemsTest, TheKillsLootArrivesAsAPushedChange) {
  auto tester = Enter("dev");
  tester->UseSkill(kWolf);
  // Two uses of the skill kill the wolf. The second is sent only after the skill is ready again.
  ASSERT_TRUE(tester->SkillReady());
  tester->UseSkill(kWolf);
  const auto loot = NextChange(*tester, kDevFieldItemsTestBag);
  ASSERT_TRUE(loot);
  // The bag held no fang before, so it comes as an added record and not as a changed count.
  ASSERT_EQ(loot->added_items_size(), 1);
  EXPECT_EQ(loot->added_items(0).item().key(), kFang);
  const auto shown = tester->NextWhere<KVNF::sc_channel_command_push>(
      [](const KVNF::sc_channel_command_push& p) { return p.pc_size() > 0 && p.pc(0).command().id() == 27; });
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->pc(0).id(), kDevFieldItemsTestTester);
  EXPECT_TRUE(shown->pc(0).command().item_drop());
  // The command belongs to the killer's own actor and names the wolf as its target, which tells
  // the client where the drop comes from.
  EXPECT_EQ(shown->pc(0).command().target_id(), kWolf);
  EXPECT_EQ(shown->pc(0).command().item_update_list_size(), 2);
  // Gold lies in inventory type 1, not in the bag, so it needs a listing of its own: 500 at the
  // start and 40 from the wolf make 540.
  const auto gold = Listed(*tester, 1);
  ASSERT_TRUE(ByKey(gold.item(), kDevFieldItemsTestGold));
  EXPECT_EQ(ByKey(gold.item(), kDevFieldItemsTestGold)->item().count(), 540) << "the gold goes onto the account's";
}

// Moves to the storage and back, taking apart and opening boxes.
TEST_F(DevFieldItemsTest, ALockedItemCarriesItsBadgeAndIsNotTakenApartUntilUnlocked) {
  auto tester = Enter("dev");
  // The changed record comes back in the answer itself, so no push has to be awaited.
  const auto locked = Change(*tester, DevFieldItems::kLock, ids[kVest]);
  ASSERT_EQ(locked.result(), 0);
  ASSERT_EQ(locked.update_items_size(), 1);
  EXPECT_EQ(locked.update_items(0).item().id(), ids[kVest]);
  EXPECT_EQ(std::vector<int>(locked.update_items(0).icon_badge().begin(), locked.update_items(0).icon_badge().end()),
            std::vector<int>{2});
  // Disassembly takes its items from the list of id and count pairs, which is why the single id
  // and the value are 0.
  EXPECT_EQ(Change(*tester, DevFieldItems::kDisassemble, 0, 0, 2, {{ids[kVest], 1}}).result(), DevFieldItems::kRefused);
  // An id the character does not hold gives kNotHeld, distinct from the kRefused of a locked item.
  EXPECT_EQ(Change(*tester, DevFieldItems::kLock, 999999).result(), DevFieldItems::kNotHeld);
  const auto unlocked = Change(*tester, DevFieldItems::kUnLock, ids[kVest]);
  ASSERT_EQ(unlocked.result(), 0);
  EXPECT_EQ(unlocked.update_items(0).icon_badge_size(), 0);
  // The same request as before the unlocking now succeeds, so the lock alone was the reason for
  // the refusal.
  EXPECT_EQ(Change(*tester, DevFieldItems::kDisassemble, 0, 0, 2, {{ids[kVest], 1}}).result(), 0);
}

// The steps build on each other: the box stack must be whole again before both boxes are opened,
// and the ore from the vest is part of the final count.
TEST_F(DevFieldItemsTest, StorageMovesDisassemblyAndBoxes) {
  auto tester = Enter("dev");
  // For a move the value is the target inventory and the next argument the source, here from the
  // bag (2) to the storage (3). One box of two goes, so the stack is split into 1 and 1.
  EXPECT_EQ(Change(*tester, DevFieldItems::kMove, ids[kBox], 3, 2, {{ids[kBox], 1}}).result(), 0);
  const auto stored = NextChange(*tester, kStorage);
  ASSERT_TRUE(stored);
  ASSERT_EQ(stored->added_items_size(), 1);
  EXPECT_EQ(stored->added_items(0).item().count(), 1);
  EXPECT_EQ(ByKey(Listed(*tester).item(), kBox)->item().count(), 1);
  // The way back must name the record in the storage, so its id is taken from the pushed change
  // and not from `ids`.
  const std::int64_t inStorage = stored->added_items(0).item().id();
  EXPECT_EQ(Change(*tester, DevFieldItems::kMove, inStorage, 2, 3, {{inStorage, 1}}).result(), 0);
  EXPECT_EQ(ByKey(Listed(*tester).item(), kBox)->item().count(), 2) << "back onto the bag's stack";
  EXPECT_EQ(Listed(*tester, 3).item_size(), 0);

  const auto apart = Change(*tester, DevFieldItems::kDisassemble, 0, 0, 2, {{ids[kVest], 1}});
  EXPECT_EQ(apart.result(), 0);
  // This list names what was gained, by key and count. The vest that was used up is checked in the
  // bag instead.
  ASSERT_EQ(apart.item_update_list_size(), 1);
  EXPECT_EQ(apart.item_update_list(0).key(), kOre);
  EXPECT_EQ(apart.item_update_list(0).count(), 2);
  EXPECT_FALSE(ByKey(Listed(*tester).item(), kVest));

  const auto opened = Change(*tester, DevFieldItems::kUse, ids[kBox], 2);
  EXPECT_EQ(opened.result(), 0);
  EXPECT_EQ(opened.item_update_list_size(), 2);
  // Both gains land on stacks that already exist, the start potions and the vest's ore, so both
  // are updated records.
  EXPECT_EQ(opened.update_items_size(), 2);
  const auto bag = Listed(*tester);
  EXPECT_FALSE(ByKey(bag.item(), kBox));
  // The two boxes give four potions and six ore: 5 + 4 = 9 potions, and the vest's 2 ore + 6 = 8.
  EXPECT_EQ(ByKey(bag.item(), kDevFieldItemsTestPotion)->item().count(), 9);
  EXPECT_EQ(ByKey(bag.item(), kOre)->item().count(), 8);
}

// The bag and the storage grow by their next step for the step's gold,
// until their last step; no other inventory grows this way.
TEST_F(DevFieldItemsTest, BuyingASlotStepTakesItsCostAndGrowsTheBagOrTheStorage) {
  auto tester = Enter("dev");
  // Lists the gold afresh at each call. ByKey points into the temporary list, which lives only to
  // the end of this expression, so the pointer must not be kept.
  const auto gold = [&] { return ByKey(Listed(*tester, 1).item(), kDevFieldItemsTestGold)->item().count(); };
  ASSERT_EQ(gold(), 500);
  // The expected size and gold after one request. A size of 0 means that the size is not checked
  // for that row.
  struct Step {
    int inven;
    int result;
    int size;  // the inventory's size afterwards
    std::int64_t gold;
  };
  // The rows share one character and must stay in order. The bag's steps cost 100 and 200, which
  // takes 500 to 400 and 200, and the storage's step costs 100. Gold is left at each refusal, so
  // poverty is not its reason.
  const Step steps[] = {
      {2, 0, 40, 400},
      {2, 0, 50, 200},
      {2, DevFieldItems::kRefused, 50, 200},  // the bag's last step
      {3, 0, 40, 100},
      {3, DevFieldItems::kRefused, 40, 100},
      {7, DevFieldItems::kRefused, 0, 100},  // the raw materials do not grow
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.inven) + " to " + std::to_string(s.size));
    const auto answer = Change(*tester, DevFieldItems::kIncreaseCapacity, 0, 0, s.inven);
    EXPECT_EQ(answer.result(), s.result);
    // Only a granted step is expected to report the new size in its answer. After a refusal the
    // unchanged size is read from a listing below.
    if (s.result == 0) {
      EXPECT_EQ(answer.inven_size(), s.size);
    }
    if (s.size > 0) {
      EXPECT_EQ(Listed(*tester, s.inven).inven_size(), s.size);
    }
    EXPECT_EQ(gold(), s.gold);
  }
}

// A step the character cannot pay for is refused and takes nothing.
TEST_F(DevFieldItemsTest, ASlotStepBeyondTheCharactersGoldIsRefused) {
  Stop();
  DevFieldScenario dear = MainRoad();
  // Calling front() on an empty list is undefined, so the test stops here if the scenario has no
  // steps.
  ASSERT_FALSE(dear.items.bagSteps.empty());
  // One more than the 500 gold the character starts with, the smallest cost it cannot pay.
  dear.items.bagSteps.front().coinAmount = 501;
  Start(std::move(dear));
  auto tester = Enter("dev");
  // Lack of gold answers kTooMany, while an inventory without a further step answers kRefused.
  EXPECT_EQ(Change(*tester, DevFieldItems::kIncreaseCapacity, 0, 0, 2).result(), DevFieldItems::kTooMany);
  EXPECT_EQ(Listed(*tester).inven_size(), 30);
  EXPECT_EQ(ByKey(Listed(*tester, 1).item(), kDevFieldItemsTestGold)->item().count(), 500);
}

// A sort request orders the bag for the session: the items are numbered
// in order (a quick-slot potion keeps its slot) and the list says how it
// is sorted; an unknown sort kind is refused.
TEST_F(DevFieldItemsTest, ASortNumbersTheBagInItsOrder) {
  auto tester = Enter("dev");
  // Sends one query for the bag with the given order. Since it returns a value it cannot use
  // ASSERT, and hands back an empty result after a failure so that the checks below fail without a
  // crash.
  auto sorted = [&](int type, int asc) {
    KVNF::cs_management_item_list_req req;
    req.set_context(11);
    KVNF::InvenItemQuery* q = req.add_query();
    q->set_inven_type(2);
    q->set_req_sort_slot(1);
    q->set_sort_type(type);
    q->set_use_asc_sort(asc);
    tester->Send(req);
    const auto res = tester->Next<KVNF::sc_management_item_list_res>();
    EXPECT_TRUE(res && res->query_size() == 1);
    return res && res->query_size() == 1 ? res->query(0) : KVNF::InvenItemQueryResult{};
  };
  const KVNF::InvenItemQueryResult down = sorted(0, 0);
  EXPECT_EQ(down.inven_sort(), 1);
  EXPECT_EQ(down.sort_type(), 0);
  EXPECT_FALSE(down.use_asc_sort());
  std::vector<std::pair<int, int>> bySlot;  // (slot, key) of the items neither worn nor on a quick slot
  for (const KVNF::InvenItem& i : down.item()) {
    // Slots from 1001 on are quick slots and keep their number, and worn items take no slot, so
    // neither says anything about the order.
    if (i.slot() < 1001 && !i.equipped()) bySlot.emplace_back(i.slot(), i.item().key());
  }
  std::sort(bySlot.begin(), bySlot.end());
  // With fewer than two items the loop below would compare nothing and pass.
  ASSERT_GE(bySlot.size(), 2u);
  // Kind 0 orders by item key, here from high to low. The comparison is strict, so no key may
  // appear twice among these items.
  for (std::size_t i = 1; i < bySlot.size(); ++i) EXPECT_GT(bySlot[i - 1].second, bySlot[i].second);
  EXPECT_EQ(ByKey(down.item(), kDevFieldItemsTestPotion)->slot(), 1001);

  const KVNF::InvenItemQueryResult up = sorted(0, 1);
  EXPECT_TRUE(up.use_asc_sort());
  // This is a separate listing made after the sort, so the order must have been stored and not
  // just applied to one answer.
  EXPECT_TRUE(Listed(*tester).use_asc_sort()) << "the order stays for the session";
  // The request is still answered with the list. Only the sort kind shows that 7 was not taken
  // over.
  const KVNF::InvenItemQueryResult odd = sorted(7, 1);
  EXPECT_EQ(odd.sort_type(), 0) << "an unknown sort kind keeps the last order";
}

// Each refusal answers its result and changes nothing.
TEST_F(DevFieldItemsTest, WhatTheServerRefusesChangesNothing) {
  Stop();
  DevFieldScenario small = MainRoad();
  // Of the seven start items the worn practice sword takes no slot, so six slots are exactly full.
  small.items.bagSize = 6;  // the start items fill it
  Start(std::move(small));
  auto tester = Enter("dev");
  // The whole listing as text, so any change to a count, slot or flag shows up in one comparison.
  const std::string before = Listed(*tester).ShortDebugString();
  // One request and the result it must give. The amounts are pairs of item id and count, used by
  // moves and disassembly.
  struct Case {
    const char* what;
    int action;
    std::int64_t id;
    std::int64_t value;
    Amounts amounts;
    int result;
  };
  // The counts are picked against a stack of two boxes: 3 and 5 exceed it. Opening a single box is
  // within the stack and fails only because its contents need a free slot.
  const Case cases[] = {
      {"an item not held", DevFieldItems::kUse, 999, 1, {}, DevFieldItems::kNotHeld},
      {"a box count above the stack", DevFieldItems::kUse, ids[kBox], 3, {}, DevFieldItems::kTooMany},
      {"a move above the stack", DevFieldItems::kMove, ids[kBox], 3, {{ids[kBox], 5}}, DevFieldItems::kTooMany},
      {"a box into a full bag", DevFieldItems::kUse, ids[kBox], 1, {}, DevFieldItems::kFull},
      {"equipping a box", DevFieldItems::kEquip, ids[kBox], 0, {}, DevFieldItems::kNotEquipment},
      {"taking off what is not worn", DevFieldItems::kTakeOff, ids[kBlade], 0, {}, DevFieldItems::kRefused},
      {"taking apart a potion", DevFieldItems::kDisassemble, 0, 0, {{ids[kDevFieldItemsTestPotion], 1}}, DevFieldItems::kRefused},
      {"a move out of the storage of what lies in the bag", DevFieldItems::kMove, ids[kBox], 2, {{ids[kBox], 1}},
       DevFieldItems::kNotHeld},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The source inventory is the bag (2), except for a move whose target is the bag, which must
    // come from the storage (3).
    EXPECT_EQ(Change(*tester, c.action, c.id, c.value, c.action == DevFieldItems::kMove && c.value == 2 ? 3 : 2,
                     c.amounts)
                  .result(),
              c.result);
  }
  // This comparison has to come before the requests below, which succeed and do change the bag.
  EXPECT_EQ(Listed(*tester).ShortDebugString(), before);
  // The blade worn in the practice sword's place frees no slot.
  EXPECT_EQ(Change(*tester, DevFieldItems::kEquip, ids[kBlade]).result(), 0);
  // One item leaves the bag and another comes back into it, so it stays full at six.
  EXPECT_EQ(Change(*tester, DevFieldItems::kUse, ids[kBox], 1).result(), DevFieldItems::kFull);
  // Worn, the vest frees a slot; the box's ore fills it, and the vest
  // cannot come off.
  EXPECT_EQ(Change(*tester, DevFieldItems::kEquip, ids[kVest]).result(), 0);
  // Only one of the two boxes is opened, so the box stack keeps its slot and the ore needs the one
  // the vest freed.
  EXPECT_EQ(Change(*tester, DevFieldItems::kUse, ids[kBox], 1).result(), 0);
  EXPECT_EQ(Change(*tester, DevFieldItems::kTakeOff, ids[kVest]).result(), DevFieldItems::kFull);
  // The refused taking off must leave the vest worn, not lost between the two places.
  EXPECT_TRUE(ByKey(Listed(*tester).item(), kVest)->equipped());
}

// The key-value data (the equipment presets) is kept and comes with the
// play start; a character without presets is sent an empty title list.
TEST_F(DevFieldItemsTest, TheKeyValueDataIsKeptAndSentWithThePlayStart) {
  // The entry is played message by message, because the test needs the seq from the enter answer
  // to send the play start itself.
  auto tester = Join();
  tester->Select("dev");
  tester->Send(KVNF::cs_channel_enter_req{});
  const auto entered = tester->Next<KVNF::sc_channel_enter_res>();
  ASSERT_TRUE(entered);
  KVNF::cs_channel_relaystart_req relay;
  // The same seq goes into both the relay start and the play start.
  relay.set_seq(entered->seq());
  tester->Send(relay);
  ASSERT_TRUE(tester->Next<KVNF::sc_channel_relaystart_res>());
  KVNF::cs_channel_playstart_req play;
  play.set_seq(entered->seq());
  tester->Send(play);
  const auto fresh = tester->Next<KVNF::sc_clientkeyvaluedata_list_res>();
  ASSERT_TRUE(fresh);
  // Without any stored data there is still one pair, with the title key and no entries.
  ASSERT_EQ(fresh->datalist_size(), 1);
  EXPECT_EQ(fresh->datalist(0).key().keystring(), "PresetTitleList");
  EXPECT_EQ(fresh->datalist(0).datalist_size(), 0);
  KVNF::cs_clientkeyvaluedata_update_list_req update;
  KVNF::ClientKeyValue_Pair& titles = *update.add_datalist();
  titles.mutable_key()->set_keystring("PresetTitleList");
  KVNF::ClientKeyValue_Data& first = *titles.add_datalist();
  first.set_id(1);
  first.set_text("Preset");
  tester->Send(update);
  KVNF::cs_clientkeyvaluedata_update_list_req tooLong;
  // The long key is sent in a request of its own, after the valid one, so its refusal must also
  // leave the stored titles alone.
  tooLong.add_datalist()->mutable_key()->set_keystring(std::string(100, 'k'));
  tester->Send(tooLong);
  // No answer to the updates is awaited. The list request follows them on the same connection, and
  // its answer shows what they left behind.
  tester->Send(KVNF::cs_clientkeyvaluedata_list_req{});
  const auto kept = tester->Next<KVNF::sc_clientkeyvaluedata_list_res>();
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->datalist_size(), 1) << "the pair with the long key is refused";
  ASSERT_EQ(kept->datalist(0).datalist_size(), 1);
  EXPECT_EQ(kept->datalist(0).datalist(0).text(), "Preset");
  // A second play start with the same seq shows that the stored titles now replace the empty list.
  tester->Send(play);
  const auto again = tester->Next<KVNF::sc_clientkeyvaluedata_list_res>();
  ASSERT_TRUE(again);
  ASSERT_EQ(again->datalist_size(), 1);
  EXPECT_EQ(again->datalist(0).datalist_size(), 1) << "the stored titles";
}

}  // namespace
