/*
 * Feeds control records to the manager and checks both its list and the slots that a recording
 * combat face received. The fixture gives each test its own manager, item index, cool times, row
 * table and clock. Full lists usually set the starting state, and an update then makes the change
 * under test. Comparing the entry with the pushed copy matters because the HUD works from a
 * snapshot that does not follow the clock.
 */
#include "features/items/use/MirelUseItemManager.h"

#include <gtest/gtest.h>

#include "features/items/model/MirelItemQueryManager.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "features/items/use/MirelItemCoolTimeManager.h"
#include "net/connector/records/control.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/testing/ItemRowTables.h"
#include "services/testing/RecordingCombat.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

constexpr int kSlot0 = MirelUseItemManager::USE_ITEM_START_INDEX;

using InvenItemRecords::Control;

google::protobuf::RepeatedPtrField<KVNF::PCControlItem> Full(std::initializer_list<KVNF::PCControlItem> items) {
  google::protobuf::RepeatedPtrField<KVNF::PCControlItem> out;
  for (const auto& item : items) *out.Add() = item;
  return out;
}

// Items: 200 the HP potion, 201 the servant's potion, 300 a scroll.
class UseItemManager : public ::testing::Test {
 protected:
  // The receiver's state is static and outlives the fixture, so it is cleared at both ends to keep
  // tests independent.
  UseItemManager() { MirelNetowrkEventReceiver::ClearVariables(); }
  ~UseItemManager() override { MirelNetowrkEventReceiver::ClearVariables(); }

  KVNF::PCControlUpdateItem Update(std::initializer_list<KVNF::PCControlItem> updated) {
    KVNF::PCControlUpdateItem u;
    for (const auto& item : updated) *u.add_update_items() = item;
    return u;
  }
  const UseItemData& Entry(std::size_t i) const { return manager.Entries().at(i)->data; }
  // Asks by key through a throwaway inventory record; its id of 1 need not belong to an entry of
  // the manager.
  bool TypeCooling(int key) {
    KVNFCopyClass::InvenItem item;
    item.CopyEx(InvenItemRecords::Record(1, key));
    return coolTimes.IsCoolTime(item);
  }

  // Declaration order matters: the faces, rows, items and cool times stand before the manager, so
  // they exist when it is built and outlive it on the way down.
  ItemsTestFaces faces;
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  ItemRowTables rows{R"([{"Key": 200, "sort": "potionUse", "itemtype": "char"},
                         {"Key": 201, "sort": "potionUse", "itemtype": "summon"},
                         {"Key": 300, "sort": "scroll", "itemtype": "scroll_equip"}])"};
  MirelItemQueryManager items;
  MirelItemCoolTimeManager coolTimes{[](std::int64_t, std::string&, std::string&) { return false; }};
  MirelUseItemManager manager{items, coolTimes};
};

TEST_F(UseItemManager, TheFullListFillsTheSlotsWithoutAnEventAndTypeEntriesStartCoolTimes) {
  int updates = 0;
  manager.AddUpdateUseItemEvent([&] { ++updates; });
  KVNF::PCControlItem potion = Control(5, 200, kSlot0, 7);
  potion.set_slotusecount(0);
  potion.set_active(1);
  // The last record has slot 8, below 1001, with 2000 ms left of 5000 ms, so the cool times
  // receive 3 s elapsed of 5 s.
  manager.ApplyPCControl(Full({potion, Control(6, 201, kSlot0 + 1, 2), Control(0, 300, 8, 0, 2000, 5000)}));
  ASSERT_EQ(manager.Entries().size(), 2u);  // the slot-8 entry is a cool time only
  EXPECT_EQ(Entry(0).slotAmount, 7);       // no slot amount: the current amount
  EXPECT_EQ(Entry(0).active, 1);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(combat.useItemSlots.count(kSlot0), 1u);
  EXPECT_EQ(combat.useItemSlots.count(kSlot0 + 1), 1u);
  EXPECT_FALSE(combat.Has("UpdateAutoPotionAlert()"));
  EXPECT_TRUE(TypeCooling(300));
  // The cool time belongs to the item type: key 200 is of type char and stays unaffected by
  // scroll_equip.
  EXPECT_FALSE(TypeCooling(200));
  faces.core.realtime = 3.1f;  // 3 s left of the type's cool time at the record
  EXPECT_FALSE(TypeCooling(300));

  const std::vector<UseItemEntry>& list = manager.GetUseItemList();
  ASSERT_EQ(list.size(), 2u);
  // The potion type already resolves while the inventory is empty, so it cannot depend on an owned
  // item record.
  EXPECT_EQ(list[0].potionType, 1);
  EXPECT_EQ(list[1].potionType, 2);
  EXPECT_FALSE(list[0].hasInvenItem);
  // The inventory gains instance 5 without a new control record; the next GetUseItemList call
  // picks it up because the lookup is made on each call.
  items.SetSubscribeData(InvenItemRecords::List(2, 3, {InvenItemRecords::Record(5, 200, 7)}), true);
  EXPECT_TRUE(manager.GetUseItemList()[0].hasInvenItem);
  EXPECT_EQ(manager.GetUseItemList()[0].totalAmount, 7);
}

TEST_F(UseItemManager, AnUpdateMarksAChangedAmountAboveZeroOnly) {
  struct Case {
    int before;
    int after;
    bool known;  // the entry was there before
    int useState;
  };
  // The state becomes 1 only if the held total was above 0, the new one differs and is also above
  // 0, which leaves 5 to 3 as the single case.
  for (const Case c : {Case{5, 5, true, 0}, Case{5, 3, true, 1}, Case{5, 0, true, 0}, Case{0, 3, true, 0},
                       Case{0, 4, false, 0}}) {
    // Clearing drops the held total, so no case compares its amount with that of the case before.
    manager.Clear();
    if (c.known) manager.ApplyPCControl(Full({Control(5, 200, kSlot0, c.before)}));
    manager.ApplyPCControlUpdate(Update({Control(5, 200, kSlot0, c.after)}));
    ASSERT_EQ(manager.Entries().size(), 1u);
    EXPECT_EQ(Entry(0).useState, c.useState) << c.before << " -> " << c.after;
  }
}

TEST_F(UseItemManager, EntriesAreFoundByIdOrSlotAndTheirAutoUseStays) {
  // With id 0 the entry can be matched by its slot only.
  KVNF::PCControlItem auto_ = Control(0, 200, kSlot0, 3);
  auto_.set_active(1);
  manager.ApplyPCControl(Full({auto_, Control(9, 201, kSlot0 + 1, 2)}));
  // Id 0 is found again only by slot; active 0 keeps the earlier 1.
  manager.ApplyPCControlUpdate(Update({Control(0, 200, kSlot0, 2)}));
  ASSERT_EQ(manager.Entries().size(), 2u);
  EXPECT_EQ(Entry(0).active, 1);
  // Id 9 matches the second, slot 1001 the first: the first in the list wins.
  manager.ApplyPCControlUpdate(Update({Control(9, 201, kSlot0, 4)}));
  EXPECT_EQ(Entry(0).id, 9);
  EXPECT_EQ(Entry(0).totalAmount, 4);
  // The second entry keeps its amount of 2 although it has id 9 as well, which shows that a record
  // changes one entry at most.
  EXPECT_EQ(Entry(1).totalAmount, 2);
}

TEST_F(UseItemManager, TheRemainingTimeRunsOnTheClock) {
  // The full 10 s remain at clock 0, so the elapsed time starts at 0.
  manager.ApplyPCControl(Full({Control(5, 200, kSlot0, 3, 10000, 10000)}));
  const UseItemDataEntry& entry = *manager.Entries()[0];
  EXPECT_FLOAT_EQ(entry.RemainTime(), 10.0f);
  // 10 - 4 = 6 s remain, so 4 s have elapsed.
  faces.core.realtime = 4.0f;
  EXPECT_FLOAT_EQ(entry.CurTime(), 4.0f);
  EXPECT_FLOAT_EQ(combat.useItemSlots[kSlot0].curTime, 0.0f);  // as shown when pushed
  // Long past the end the remaining time stops at 0, and the elapsed time therefore stops at the
  // 10 s total.
  faces.core.realtime = 30.0f;
  EXPECT_FLOAT_EQ(entry.RemainTime(), 0.0f);
  EXPECT_FLOAT_EQ(entry.CurTime(), 10.0f);
}

TEST_F(UseItemManager, TheStartFlagComparesWithTheTotalTheEntryHeldBeforeTheRecord) {
  struct Case {
    bool known;  // an entry holding a 10 s total (and no flag) before the record
    int durationMs;
    int cooltimeMs;
    bool flag;
    const char* why;
  };
  // The remaining time is compared before the new total is stored. For 10000 of 20000 ms the entry
  // still holds 10 s, so 10 equals 10 and the flag rises; for 8000 of 8000 ms it compares 8 with
  // 10 and the flag stays down.
  for (const Case c : {Case{true, 10000, 10000, true, "the kept total, run from its start"},
                       Case{true, 4000, 10000, false, "part of the cool time"},
                       Case{true, 10000, 20000, true, "the remaining time equals the total held until now"},
                       Case{true, 8000, 8000, false, "a new total is not what the entry held"},
                       Case{false, 0, 10000, true, "a new entry holds 0 s: no remaining time equals it"},
                       Case{false, 10000, 10000, false, "a new entry's full cool time is not its held 0 s"}}) {
    manager.Clear();
    // Seeding with 5 s left of 10 s stores the total without raising the flag, since a new entry
    // holds 0 s and 5 is not 0.
    if (c.known) manager.ApplyPCControl(Full({Control(5, 200, kSlot0, 3, 5000, 10000)}));
    if (c.known) {
      ASSERT_FALSE(manager.Entries()[0]->data.isCanShowStartCoolTimeEff) << c.why;
    }
    manager.ApplyPCControlUpdate(Update({Control(5, 200, kSlot0, 2, c.durationMs, c.cooltimeMs)}));
    EXPECT_EQ(manager.Entries()[0]->data.isCanShowStartCoolTimeEff, c.flag) << c.why;
    // The pushed copy must agree with the entry, which holds only if the flag is settled before
    // the push.
    EXPECT_EQ(combat.useItemSlots[kSlot0].isCanShowStartCoolTimeEff, c.flag) << c.why << " (as pushed)";
    EXPECT_FLOAT_EQ(combat.useItemSlots[kSlot0].totalTime, c.cooltimeMs * 0.001f) << c.why;
  }
}

TEST_F(UseItemManager, TheStartFlagStaysUntilTheHudSlotHasPlayedTheEffect) {
  manager.ApplyPCControl(Full({Control(5, 200, kSlot0, 3, 5000, 10000), Control(6, 201, kSlot0 + 1, 2, 5000, 10000)}));
  // 10 s remaining equals the held 10 s total, so this record raises the flag.
  manager.ApplyPCControlUpdate(Update({Control(5, 200, kSlot0, 2, 10000, 10000)}));  // the potion is used
  ASSERT_TRUE(combat.useItemSlots[kSlot0].isCanShowStartCoolTimeEff);
  // No HUD slot played it yet (none open): a later push still carries it.
  manager.ApplyPCControlUpdate(Update({Control(5, 200, kSlot0, 1, 9000, 10000)}));
  // 9 s does not equal the total, yet the flag stands: a later record that does not match leaves
  // it up instead of lowering it.
  EXPECT_TRUE(combat.useItemSlots[kSlot0].isCanShowStartCoolTimeEff);

  // The slot played the effect; the amount changes while the cool time runs.
  manager.ClearStartCoolTimeEff(kSlot0 + 1);  // another slot's effect leaves this one
  EXPECT_TRUE(manager.Entries()[0]->data.isCanShowStartCoolTimeEff);
  manager.ClearStartCoolTimeEff(kSlot0);
  // 6 s left is not the held 10 s, so nothing raises the flag again once it has been dropped.
  manager.ApplyPCControlUpdate(Update({Control(5, 200, kSlot0, 4, 6000, 10000)}));
  EXPECT_FALSE(combat.useItemSlots[kSlot0].isCanShowStartCoolTimeEff) << "the use effect would play again";
  EXPECT_EQ(combat.useItemSlots[kSlot0].totalAmount, 4);
}

TEST_F(UseItemManager, RemovalsAndEmptiedSlotsLeaveTheListAndTheHud) {
  manager.ApplyPCControl(Full({Control(5, 200, kSlot0, 3), Control(6, 201, kSlot0 + 1, 2)}));
  int updates = 0;
  const int handle = manager.AddUpdateUseItemEvent([&] { ++updates; });
  KVNF::PCControlUpdateItem u;
  // Id 5 is found and 77 is not; the miss must not undo the earlier success, and the event comes
  // once for the whole record, not once per id.
  u.add_deleted_items(5);
  u.add_deleted_items(77);  // matches nothing
  manager.ApplyPCControlUpdate(u);
  ASSERT_EQ(manager.Entries().size(), 1u);
  EXPECT_EQ(updates, 1);
  // The entry is already gone from the list, so the removal can only be read from the last copy
  // pushed to the HUD.
  EXPECT_EQ(combat.useItemSlots[kSlot0].useState, 2);  // the HUD empties the slot it shows
  EXPECT_EQ(combat.useItemSlots[kSlot0].totalAmount, 0);
  EXPECT_TRUE(combat.Has("UpdateAutoPotionAlert()"));

  KVNF::PCControlUpdateItem emptied;
  emptied.add_unequipped_quick_slot(kSlot0 + 1);
  // This is slot 1001 + 5 = 1006, the number expected in the recorded call below.
  emptied.add_unequipped_quick_slot(kSlot0 + 5);  // no entry: the slot still empties
  manager.ApplyPCControlUpdate(emptied);
  EXPECT_TRUE(manager.Entries().empty());
  EXPECT_EQ(updates, 1);  // no removal by id, nothing added: no event
  EXPECT_TRUE(combat.Has("SetEmptyUseItemSlot(1006)"));
  manager.RemoveUpdateUseItemEvent(handle);

  manager.ApplyPCControl(Full({Control(5, 200, kSlot0, 3)}));
  // Clear empties the HUD through its own call, without a removal push for each entry.
  manager.Clear();
  EXPECT_TRUE(manager.Entries().empty());
  EXPECT_TRUE(combat.useItemSlots.empty());
}

TEST_F(UseItemManager, RecordsOutOfRangeAreRefused) {
  // The records fail on a negative amount, a negative remaining time and slot 1065, one past the
  // bar. The last one is in range but names a key without a row, so it starts no type cool time.
  manager.ApplyPCControl(Full({Control(5, 200, kSlot0, -1), Control(6, 200, kSlot0 + 1, 1, -5, 1000),
                               Control(7, 200, kSlot0 + MirelUseItemManager::kMaxSlots, 1),
                               Control(8, 999, 8, 0, 1000, 1000)}));  // no row: skipped
  EXPECT_TRUE(manager.Entries().empty());
  EXPECT_TRUE(combat.useItemSlots.empty());
  // A remaining time beyond the total is cut to the total.
  manager.ApplyPCControl(Full({Control(9, 200, kSlot0, 1, 90000, 5000)}));
  // 90 s left of a 5 s total is stored as 5 s, which also keeps the elapsed time at 0 rather than
  // -85.
  EXPECT_FLOAT_EQ(manager.Entries()[0]->RemainTime(), 5.0f);
}

}  // namespace
