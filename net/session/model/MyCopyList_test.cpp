/*
 * Checks that a keyed list of client copies keeps its two views in agreement: the copies in
 * arrival order and the lookup by key. The tests fill small lists from protocol records, add,
 * refill or remove entries, and then compare what the ordered side shows with what the lookup side
 * answers. Refused adds, failing factories and removals get the closest look, since these are the
 * moments when one view could change without the other. Every test builds its own list, so no
 * state passes between them.
 */
#include "net/session/model/MyCopyList.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "net/session/model/KVNFCopyClassLoginPCSlot.h"
#include "net/session/model/KVNFCopyClassParam.h"

namespace {

using ParamList = KVNFCopyClass::MyCopyList<std::int32_t, KVNFCopyClass::Param, KVNF::Param>;
using ItemList = KVNFCopyClass::MyCopyList<std::int64_t, KVNFCopyClass::InvenItem, KVNF::InvenItem>;

// The id is the list key; the text only tells apart two records that share an id.
KVNF::Param P(std::int32_t id, const std::string& text = "") {
  KVNF::Param p;
  p.set_id(id);
  p.set_text(text);
  return p;
}

// The id and the key are separate numbers: ItemList looks items up by the 64-bit id, while the
// 32-bit key is plain content that a refill may change.
KVNF::InvenItem I(std::int64_t id, std::int32_t key) {
  KVNF::InvenItem i;
  i.mutable_item()->set_id(id);
  i.mutable_item()->set_key(key);
  return i;
}

// Reads the ids from the ordered side without using the key lookup, so a comparison with Get or
// Find can show the two disagreeing.
std::vector<std::int32_t> Ids(const ParamList& list) {
  std::vector<std::int32_t> ids;
  for (const auto& p : list.GetList()) ids.push_back(p->GetID());
  return ids;
}

TEST(MyCopyList, UpdateAddsNewKeysAndRefillsKnownOnesInPlace) {
  ParamList list;
  // The result tells whether the key was already stored: false for the add here, true for the
  // refill below.
  EXPECT_FALSE(list.Update(P(5, "a")));
  auto stored = list.Get(5);
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(list.Update(P(5, "b")));
  EXPECT_EQ(list.GetList().size(), 1u);
  EXPECT_EQ(list.Get(5), stored) << "the same object stays";
  EXPECT_EQ(stored->record().text(), "b");
}

TEST(MyCopyList, KeepsArrivalOrderAndClosesGapsOnRemove) {
  ParamList list;
  list.AddRange(std::vector<KVNF::Param>{P(5), P(7), P(9)});
  // A refill must not move the copy to the end: the order stays 5, 7, 9 and does not become 5, 9,
  // 7.
  list.Update(P(7, "again"));
  EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{5, 7, 9}));
  EXPECT_TRUE(list.Remove(P(7)));
  // With 7 gone from position 1, 9 moves from position 2 to 1. FindIndex must give the new
  // position, not the one stored when 9 was added.
  EXPECT_EQ(list.GetAt(1).GetID(), 9);
  EXPECT_EQ(list.FindIndex(P(9)), 1);
  EXPECT_EQ(list.Get(7), nullptr);
  EXPECT_FALSE(list.ContainsKey(P(7)));
  EXPECT_TRUE(list.ContainsKey(P(9)));
}

TEST(MyCopyList, RemoveOfUnknownKeyChangesNothing) {
  ParamList list;
  list.Add(P(1));
  EXPECT_FALSE(list.Remove(P(2)));
  EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{1}));
  EXPECT_NE(list.Get(1), nullptr);
  EXPECT_EQ(list.FindIndex(P(2)), -1);
}

TEST(MyCopyList, AddOfAStoredKeyIsRefusedAndListAndIndexStayInStep) {
  ParamList list;
  list.Add(P(3, "first"));
  EXPECT_THROW(list.Add(P(3, "second")), std::invalid_argument);
  EXPECT_EQ(list.GetList().size(), 1u);
  EXPECT_EQ(list.Get(3)->record().text(), "first");
  // Both views must still hold the same object. An add that touched either one before checking the
  // key would show up here or in the size.
  EXPECT_EQ(list.GetList()[0], list.Get(3));
}

TEST(MyCopyList, AddRangeStopsAtTheRefusedElement) {
  ParamList list;
  // The elements are added one by one with no rollback: 1 and 2 stay, the second 1 throws, and 4
  // is never reached.
  EXPECT_THROW(list.AddRange(std::vector<KVNF::Param>{P(1), P(2), P(1), P(4)}), std::invalid_argument);
  EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{1, 2}));
}

TEST(MyCopyList, UpdateRangeAddsAndRefills) {
  ParamList list;
  list.Add(P(2, "old"));
  list.UpdateRange(std::vector<KVNF::Param>{P(1), P(2, "new"), P(3)});
  // Key 2 was stored first and keeps the front place although it comes second in the range; 1 and
  // 3 are appended in range order.
  EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{2, 1, 3}));
  EXPECT_EQ(list.Get(2)->record().text(), "new");
}

TEST(MyCopyList, ClearThenAddOfAFormerKeyWorks) {
  ParamList list;
  list.Add(P(8));
  list.Clear();
  EXPECT_TRUE(list.GetList().empty());
  // If Clear emptied the order but left 8 in the lookup, this add would be refused as a duplicate.
  EXPECT_NO_THROW(list.Add(P(8)));
  EXPECT_NE(list.Get(8), nullptr);
}

TEST(MyCopyList, CopyListIsNewButItsCopiesAreTheStoredOnes) {
  ParamList list;
  list.AddRange(std::vector<KVNF::Param>{P(1), P(2)});
  auto copies = list.ToCopyList();
  // Only the returned vector gets shorter. Its first element is now the copy with id 2, which is
  // still the object the list holds.
  copies.erase(copies.begin());
  EXPECT_EQ(list.GetList().size(), 2u);
  copies[0]->record().set_text("changed");
  EXPECT_EQ(list.Get(2)->record().text(), "changed");
}

TEST(MyCopyList, GetListIsTheContainersOwn) {
  ParamList list;
  // Taken while the list is empty and never fetched again, so the sizes below show that the
  // reference follows later changes.
  const auto& own = list.GetList();
  list.Add(P(1));
  list.Add(P(2));
  EXPECT_EQ(own.size(), 2u);
  list.Remove(P(1));
  EXPECT_EQ(own.size(), 1u);
}

TEST(MyCopyList, GetAtOutsideTheListIsAnError) {
  ParamList list;
  list.Add(P(1));
  // Index 1 is one past the only element; a negative index ends in the same exception.
  EXPECT_THROW(list.GetAt(1), std::out_of_range);
  EXPECT_THROW(list.GetAt(-1), std::out_of_range);
}

TEST(MyCopyList, StoresCopiesNotTheReceivedRecords) {
  ItemList items;
  KVNF::InvenItem received = I(1001, 50);
  items.Add(received);
  received.mutable_item()->set_key(51);
  EXPECT_EQ(items.Get(1001)->record().item().key(), 50);
}

TEST(MyCopyList, InventoryItemsAreKeyedByTheirInstanceId) {
  ItemList items;
  // The id 2^40 needs more than 32 bits; cut down to 32 it would be 0, so a narrowed key would
  // make the lookups and GetID below fail.
  items.Update(I(1LL << 40, 50));
  items.Update(I(2, 60));
  items.Update(I(1LL << 40, 70));
  ASSERT_EQ(items.GetList().size(), 2u);
  EXPECT_EQ(items.Get(1LL << 40)->record().item().key(), 70);
  EXPECT_EQ(items.GetAt(0).GetID(), 1LL << 40);
}

TEST(MyCopyList, RefusedRefillLeavesTheStoredCopy) {
  KVNFCopyClass::MyCopyList<std::int32_t, KVNFCopyClass::LoginPCSlot, KVNF::LoginPCSlot> slots;
  KVNF::LoginPCSlot slot;
  slot.set_char_id(4);
  slot.mutable_create_data()->set_pc_name("a");
  slot.mutable_data()->set_level(1);
  slots.Add(slot);
  // Same key as the stored slot, but with neither create_data nor data. The refill throws, and the
  // stored copy must keep its former content rather than be left half overwritten.
  KVNF::LoginPCSlot broken;
  broken.set_char_id(4);
  EXPECT_THROW(slots.Update(broken), std::invalid_argument);
  EXPECT_EQ(slots.Get(4)->record().create_data().pc_name(), "a");
}

// Every key still finds its own copy after removals moved the later ones up.
TEST(MyCopyList, TheKeyIndexFollowsRemovals) {
  ParamList list;
  list.AddRange(std::vector<KVNF::Param>{P(1, "a"), P(2, "b"), P(3, "c"), P(4, "d"), P(5, "e")});
  EXPECT_TRUE(list.Remove(P(2)));
  // The list holds 1, 3, 4, 5 at this point. The predicate takes the three odd ids, so 4 moves
  // from position 2 to 0 and its index entry has to follow.
  const std::size_t gone = list.RemoveWhere([](const KVNFCopyClass::Param& p) { return p.GetID() % 2 == 1; });
  EXPECT_EQ(gone, 3u);
  EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{4}));
  EXPECT_EQ(list.Get(4)->record().text(), "d");
  EXPECT_EQ(list.Find(4), list.GetList()[0].get());
  for (std::int32_t id : {1, 2, 3, 5}) {
    EXPECT_EQ(list.Get(id), nullptr) << id;
    EXPECT_EQ(list.Find(id), nullptr) << id;
  }
  // Adding after the removals shows that new positions are counted from the shortened list: 6
  // lands at position 1, right behind 4.
  list.Add(P(6, "f"));
  EXPECT_EQ(list.Find(6)->record().text(), "f");
  EXPECT_EQ(list.GetAt(1).GetID(), 6);
}

TEST(MyCopyList, RemoveWhereOfNothingKeepsEveryCopyInPlace) {
  ParamList list;
  list.AddRange(std::vector<KVNF::Param>{P(1), P(2)});
  const auto first = list.Get(1);
  EXPECT_EQ(list.RemoveWhere([](const KVNFCopyClass::Param&) { return false; }), 0u);
  EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(list.Get(1), first);
  EXPECT_EQ(list.Find(2)->GetID(), 2);
}

// A holder's copy outlives its removal; the list lets go of it.
TEST(MyCopyList, ARemovedCopyLivesOnInItsHolder) {
  ItemList items;
  items.Add(I(7, 70));
  const auto held = items.Get(7);
  items.RemoveWhere([](const KVNFCopyClass::InvenItem&) { return true; });
  EXPECT_EQ(items.Find(7), nullptr);
  // The holder is the sole owner left, so neither the list nor its index still keeps a shared
  // pointer to the copy.
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(held->Key(), 70);
}

// FindOrAdd makes a copy only for a key not stored, and a failed make
// leaves list and index as they were.
TEST(MyCopyList, FindOrAddMakesOnlyForANewKey) {
  ParamList list;
  list.Add(P(1, "one"));
  int made = 0;
  const auto make = [&] {
    ++made;
    return std::make_shared<KVNFCopyClass::Param>();
  };
  // Starts as true so that the false expected below must have been written by FindOrAdd.
  bool added = true;
  EXPECT_EQ(list.FindOrAdd(1, make, added), list.Find(1));
  EXPECT_FALSE(added);
  EXPECT_EQ(made, 0);
  KVNFCopyClass::Param* fresh = list.FindOrAdd(2, make, added);
  EXPECT_TRUE(added);
  EXPECT_EQ(made, 1);
  // FindOrAdd stored a blank copy under key 2. The caller fills it afterwards, and only then does
  // its own id agree with the key it is stored under.
  fresh->CopyEx(P(2, "two"));
  EXPECT_EQ(list.Find(2), fresh);
  EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{1, 2}));
  EXPECT_THROW(list.FindOrAdd(3, []() -> std::shared_ptr<KVNFCopyClass::Param> { throw std::bad_alloc(); }, added),
               std::bad_alloc);
  EXPECT_EQ(list.Find(3), nullptr);
  EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{1, 2}));
  // Key 3 must be free again after the failed make; an index entry left behind would make this add
  // throw.
  list.Add(P(3));
  EXPECT_EQ(list.Find(3)->GetID(), 3);
}

}  // namespace
