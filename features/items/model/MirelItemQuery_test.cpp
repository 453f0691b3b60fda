/*
 * These tests pin down what an inventory guarantees when full lists (`SetData`) and pushes
 * (`UpdateData`) change it: which records stay, which events are raised, and which pointers remain
 * usable. Most tests fill an inventory with one full list, take a pointer or attach an event log,
 * apply a second change and compare. Two views are checked against each other along the way, the
 * item list and the protocol record list, together with the used slot count. Further tests cover
 * refused records, the size limit, memory reused between lists, and a listener that removes itself
 * during a call.
 */
#include "features/items/model/MirelItemQuery.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using Define::Inventory::InvenType;
using Define::Inventory::ItemSubscribeType;

using InvenItemRecords::Record;
using InvenItemRecords::Records;

// The callbacks capture `this`, so a log must stay at its address for as long as the watched
// inventory can raise events.
struct QueryLog {
  std::vector<std::string> events;
  // Called after the first `SetData`, so the initial fill leaves no entries. The handle of the
  // change listener is dropped, so a log cannot be detached again.
  void Watch(MirelItemQuery& q) {
    q.onAddedItem = [this](InvenType, const KVNF::InvenItem& r) { events.push_back("add " + std::to_string(r.item().id())); };
    q.onUpdateItem = [this](InvenType, const KVNF::InvenItem& r) {
      events.push_back("update " + std::to_string(r.item().id()));
    };
    q.onRemoveItem = [this](std::int64_t id) { events.push_back("remove " + std::to_string(id)); };
    q.AddChangedItemEvent([this] { events.push_back("changed"); });
  }
};

TEST(MirelItemQuery, AFullListRefillsHeldRecordsInPlaceAndDropsTheOthersWithoutEvents) {
  MirelItemQuery q(InvenType::CharInven, ItemSubscribeType::Inventory);
  q.SetData(Records({Record(1, 100), Record(2, 200)}), 40, 1, 3, true);
  const auto first = q.GetItem(1);
  QueryLog log;
  log.Watch(q);
  // Record 1 is in both lists and gets count 7, record 2 is missing and goes, record 3 is new. A
  // full list reports none of this singly, so the log holds one "changed" and no add, update or
  // remove.
  q.SetData(Records({Record(1, 100, 7), Record(3, 300)}), 50, 0, 0, false);
  EXPECT_EQ(log.events, (std::vector<std::string>{"changed"}));
  // Equal pointers show that the item was refilled rather than replaced, so `first`, taken before
  // the second list, reads the new count.
  EXPECT_EQ(q.GetItem(1), first);
  EXPECT_EQ(first->Count(), 7);
  EXPECT_EQ(q.GetItem(2), nullptr);
  EXPECT_EQ(q.invenSize, 50);
  ASSERT_EQ(q.GetRecordList().size(), 2u);
  EXPECT_EQ(q.GetRecordList()[1]->item().key(), 300);
  EXPECT_EQ(q.GetItemByKey(300)->GetID(), 3);
}

TEST(MirelItemQuery, GetItemAllGivesTheHeldRecordsOfTheIdsInTheInventorysOrder) {
  MirelItemQuery q(InvenType::CharInven, ItemSubscribeType::Inventory);
  q.SetData(Records({Record(1, 100), Record(2, 200), Record(3, 300)}), 40, 0, 0, false);
  // The ids are asked as 3, 9, 1 but come back as 1, 3: the inventory's order decides, and the
  // unheld 9 is skipped without leaving a null entry.
  const auto all = q.GetItemAll({3, 9, 1});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], q.GetItem(1));
  EXPECT_EQ(all[1], q.GetItem(3));
  EXPECT_TRUE(q.GetItemAll({}).empty());
}

TEST(MirelItemQuery, APushRaisesAddUpdateRemoveThenOneChange) {
  MirelItemQuery q(InvenType::CharInven, ItemSubscribeType::Inventory);
  q.SetData(Records({Record(1, 100), Record(2, 200)}), 40, 0, 0, false);
  QueryLog log;
  log.Watch(q);
  const auto added = Records({Record(5, 500)});
  const auto updated = Records({Record(1, 100, 3)});
  google::protobuf::RepeatedField<std::int64_t> deleted;
  deleted.Add(2);
  deleted.Add(99);  // not held: still reported
  q.UpdateData(&added, &deleted, &updated);
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"add 5", "update 1", "remove 2", "remove 99", "changed"}));
  // Two records plus one added minus one removed leaves two; the unheld 99 raised an event but
  // took nothing away.
  EXPECT_EQ(q.GetList().size(), 2u);
  EXPECT_EQ(q.GetItem(1)->Count(), 3);
}

// The slot count and the protocol records follow lists and pushes as a walk
// over the items would find them.
TEST(MirelItemQuery, TheUsedSlotsAndTheProtocolRecordsFollowEveryChange) {
  MirelItemQuery q(InvenType::CharInven, ItemSubscribeType::Inventory);
  // Counts the slots afresh from the items, so a running count that missed a change would differ
  // from it.
  const auto walk = [&q] {
    int used = 0;
    for (const auto& item : q.GetList()) used += MirelItemQuery::TakesSlot(*item) ? 1 : 0;
    return used;
  };
  // Compares addresses, not contents: entry i of the record list must be the very record inside
  // item i, in the same order.
  const auto inStep = [&q] {
    if (q.GetRecordList().size() != q.GetList().size()) return false;
    for (std::size_t i = 0; i < q.GetList().size(); ++i) {
      if (q.GetRecordList()[i].get() != &q.GetList()[i]->record()) return false;
    }
    return true;
  };
  KVNF::InvenItem worn = Record(2, 200);
  worn.set_equipped(true);
  KVNF::InvenItem servants = Record(3, 300);
  servants.set_owner_actorkey(7);
  q.SetData(Records({Record(1, 100), worn, servants, Record(4, 400)}), 40, 0, 0, false);
  // Of four records, the equipped one and the one with an owner actor key take no slot, which
  // leaves records 1 and 4.
  EXPECT_EQ(q.UsedSlotCount(), 2);
  EXPECT_TRUE(inStep());

  KVNF::InvenItem wearing = Record(1, 100);
  wearing.set_equipped(true);
  const auto updated = Records({wearing, Record(2, 200)});  // one put on, one taken off
  const auto added = Records({Record(5, 500)});
  const google::protobuf::RepeatedField<std::int64_t> none;
  q.UpdateData(&added, &none, &updated);
  EXPECT_EQ(q.UsedSlotCount(), walk());
  // From 2: record 1 is put on (-1), record 2 is taken off (+1) and record 5 arrives (+1), giving
  // 3.
  EXPECT_EQ(q.UsedSlotCount(), 3);
  EXPECT_TRUE(inStep());

  google::protobuf::RepeatedField<std::int64_t> deleted;
  // Record 4 takes a slot and record 3 does not, so the removal has to lower the count by one, not
  // two.
  deleted.Add(4);
  deleted.Add(3);
  q.UpdateData(nullptr, &deleted, nullptr);
  EXPECT_EQ(q.UsedSlotCount(), walk());
  EXPECT_TRUE(inStep());
  q.SetData(Records({Record(5, 500, 2)}), 40, 0, 0, false);
  EXPECT_EQ(q.UsedSlotCount(), 1);
  EXPECT_TRUE(inStep());
  q.Clear();
  EXPECT_EQ(q.UsedSlotCount(), 0);
  EXPECT_TRUE(q.GetRecordList().empty());
}

TEST(MirelItemQuery, RefusesRecordsWithoutAnItemOrWithNegativeFiguresAndANegativeSlotCount) {
  MirelItemQuery q(InvenType::CharInven, ItemSubscribeType::Inventory);
  KVNF::InvenItem noItem;
  KVNF::InvenItem negativeEquipped = Record(4, 100);
  // The rest of this record is valid, so only the negative equipped count can get it refused.
  negativeEquipped.set_equipped_count(-1);
  q.SetData(Records({Record(1, 100), Record(-2, 100), Record(3, 100, -5), noItem, negativeEquipped}), 30, 0, 0,
            false);
  ASSERT_EQ(q.GetList().size(), 1u);
  EXPECT_EQ(q.GetList()[0]->GetID(), 1);
  // The negative slot count is ignored and the earlier 30 stays.
  q.SetData(Records({}), -4, 0, 0, false);
  EXPECT_EQ(q.invenSize, 30);
}

TEST(MirelItemQuery, KeepsAtMostItsLimitOfRecords) {
  MirelItemQuery q(InvenType::CharInven, ItemSubscribeType::Inventory);
  std::vector<KVNF::InvenItem> many;
  for (std::size_t i = 0; i < MirelItemQuery::kMaxItems + 5; ++i) many.push_back(Record(static_cast<std::int64_t>(i) + 1, 1));
  q.SetData(Records(many), 10, 0, 0, false);
  EXPECT_EQ(q.GetList().size(), MirelItemQuery::kMaxItems);
  const auto more = Records({Record(900000, 1)});
  const auto refill = Records({Record(1, 1, 9)});
  q.UpdateData(&more, nullptr, &refill);  // a new record has no room; a held one still changes
  EXPECT_EQ(q.GetList().size(), MirelItemQuery::kMaxItems);
  EXPECT_EQ(q.GetItem(900000), nullptr);
  EXPECT_EQ(q.GetItem(1)->Count(), 9);
}

TEST(MirelItemQuery, ManyNewRecordsAndARepeatedIdLandOnceEachAndOutliveTheInventory) {
  MirelItemQuery q(InvenType::CharInven, ItemSubscribeType::Inventory);
  // Two whole blocks and three records more, so the count does not end on a block boundary.
  const std::int64_t n = static_cast<std::int64_t>(MirelItemQuery::kNewRecordBlock) * 2 + 3;
  std::vector<KVNF::InvenItem> list;
  // The count equals the id, so a record that landed in the wrong place shows up by its count.
  for (std::int64_t id = 1; id <= n; ++id) list.push_back(Record(id, static_cast<std::int32_t>(100 + id % 7), id));
  // Key 102 is what the loop gave id 2 (100 + 2 % 7), so the two records differ only in their
  // count, 2 against 99.
  list.push_back(Record(2, 102, 99));  // the same id again: the later record wins
  q.SetData(Records(list), 1000, 0, 0, false);
  ASSERT_EQ(q.GetList().size(), static_cast<std::size_t>(n));
  ASSERT_EQ(q.GetRecordList().size(), static_cast<std::size_t>(n));
  EXPECT_EQ(q.UsedSlotCount(), n);
  for (std::int64_t id : {std::int64_t{1}, n / 2, n}) EXPECT_EQ(q.GetItem(id)->Count(), id) << id;
  EXPECT_EQ(q.GetItem(2)->Count(), 99);
  const auto kept = q.GetItem(n);
  const auto record = q.GetRecordList().back();
  q.Clear();
  EXPECT_EQ(q.GetItem(n), nullptr);
  EXPECT_EQ(kept->Id(), n);  // a holder's record stays whole after the inventory let it go
  EXPECT_EQ(record->item().id(), n);
}

// The blocks of records that went hold the next list's records; a block a
// holder keeps is not reused, and outlives the inventory.
TEST(MirelItemQuery, TheMemoryOfRecordsThatWentHoldsTheNextListWhileHeldRecordsStayWhole) {
  const std::int64_t n = static_cast<std::int64_t>(MirelItemQuery::kNewRecordBlock) * 3;
  auto list = [n](std::int64_t firstId, std::int32_t key) {
    std::vector<KVNF::InvenItem> records;
    for (std::int64_t id = firstId; id < firstId + n; ++id) records.push_back(Record(id, key, id * 2));
    return Records(records);
  };
  // Declared outside the inner scope so that it outlives the inventory, which is destroyed before
  // the last check.
  std::shared_ptr<KVNFCopyClass::InvenItem> held;
  {
    MirelItemQuery q(InvenType::CharInven, ItemSubscribeType::Inventory);
    q.SetData(list(1, 100), 1000, 0, 0, false);
    held = q.GetItem(1);
    // Each round uses another key (200, 201, 202), so values left over from the round before would
    // fail the check.
    for (int round = 0; round < 3; ++round) {
      q.Clear();
      q.SetData(list(n + 1, 200 + round), 1000, 0, 0, false);
      ASSERT_EQ(q.GetList().size(), static_cast<std::size_t>(n));
      for (std::int64_t id = n + 1; id <= 2 * n; ++id) {
        const auto item = q.GetItem(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->Count(), id * 2) << id;
        EXPECT_EQ(item->Key(), 200 + round) << id;
      }
      // Record 1 belongs to the first list only; if its memory were reused for a later list, its
      // id or key would change here.
      EXPECT_EQ(held->Id(), 1);
      EXPECT_EQ(held->Key(), 100);
    }
  }
  EXPECT_EQ(held->Count(), 2);
}

std::vector<std::int64_t> RecordIds(const MirelItemQuery& q) {
  std::vector<std::int64_t> ids;
  for (const auto& record : q.GetRecordList()) ids.push_back(record->item().id());
  return ids;
}

// Callers hold records and the record list across lists and pushes: a held
// record stays whole after it left, a record still listed is refilled in
// place, and the list asked again holds what the inventory holds.
TEST(MirelItemQuery, HeldRecordsStayWholeAcrossRefreshesAndTheRecordListFollows) {
  MirelItemQuery q(InvenType::CharInven, ItemSubscribeType::Inventory);
  q.SetData(Records({Record(1, 100), Record(2, 200), Record(3, 300)}), 40, 0, 0, false);
  // A reference, not a copy: the later size and address checks rely on the inventory keeping one
  // list object and changing it in place.
  const auto& list = q.GetRecordList();
  const std::shared_ptr<KVNF::InvenItem> second = list[1];
  const auto item = q.GetItem(2);
  // This raw pointer keeps nothing alive; it may be read only while the inventory holds record 3,
  // so its last use comes before that record is deleted.
  const KVNFCopyClass::InvenItem* third = q.FindItem(3);
  ASSERT_NE(third, nullptr);

  const auto added = Records({Record(4, 400)});
  q.UpdateData(&added, nullptr, nullptr);
  EXPECT_EQ(RecordIds(q), (std::vector<std::int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(list.size(), 4u) << "the list asked before keeps in step with new records";

  // Record 3 stays and moves from the third place to the first, records 1, 2 and 4 go, and 5 is
  // new. The item must keep its address although its position changes.
  q.SetData(Records({Record(3, 300, 9), Record(5, 500)}), 40, 0, 0, false);
  EXPECT_EQ(&q.GetRecordList(), &list);
  EXPECT_EQ(RecordIds(q), (std::vector<std::int64_t>{3, 5}));
  EXPECT_EQ(q.FindItem(3), third);
  EXPECT_EQ(third->Count(), 9);
  EXPECT_EQ(q.GetRecordList()[0].get(), &third->record());
  EXPECT_EQ(q.FindItem(2), nullptr);
  EXPECT_EQ(second->item().id(), 2);
  EXPECT_EQ(item->Key(), 200);

  google::protobuf::RepeatedField<std::int64_t> deleted;
  deleted.Add(3);
  q.UpdateData(nullptr, &deleted, nullptr);
  EXPECT_EQ(RecordIds(q), (std::vector<std::int64_t>{5}));
  q.Clear();
  EXPECT_TRUE(q.GetRecordList().empty());
  EXPECT_EQ(second->item().key(), 200);
  EXPECT_EQ(item->Id(), 2);
}

TEST(MirelItemQuery, AListenerMayRemoveItselfWhileTheChangeRuns) {
  MirelItemQuery q(InvenType::CharInven, ItemSubscribeType::Inventory);
  int calls = 0;
  int handle = 0;
  // The lambda captures `handle` by reference because its value is known only once
  // `AddChangedItemEvent` has returned; a copy would still hold 0.
  handle = q.AddChangedItemEvent([&] {
    ++calls;
    q.RemoveChangedItemEvent(handle);
  });
  q.CallChangedItemEvent();
  // The listener removed itself during the first call, so this one no longer reaches it and
  // `calls` stays 1.
  q.CallChangedItemEvent();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(q.AddChangedItemEvent(nullptr), 0);
}

}  // namespace
