/*
 * Checks the inventory item copy against small in-memory tables: what a copy derives, what it
 * clears, how lists of equipped items are searched and how row values are shared in a pass. The
 * fixture empties the static row caches and loads the tables before each test, and the tests build
 * records with its two helpers. Expected values follow from the rows in SetUp, so a change to
 * those rows affects several tests.
 */
#include "net/session/model/KVNFCopyClassInvenItem.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "data/rows/GameItemEquipSlotData.h"
#include "data/rows/GameStorageUIData.h"
#include "data/strings/StringsTestSupport.h"

namespace {

using KVNFCopyClass::InvenItem;

class InvenItemRecord : public StringsTest {
 protected:
  void SetUp() override {
    StringsTest::SetUp();
    // The row caches are static and would carry rows from one test into the next, so they are
    // emptied before the tables open and again in TearDown.
    ClearRows();
    // Key 500 is a sword with slot 7 and a storage tab. Keys 501 and 502 share the type body and
    // slot 2 and have no tab row, which the fallback checks rely on.
    tables.Add("GameStringData_Eng", R"([
          {"key": "drop_monster", "text": "Dropped by {0} in {1}{2}"},
          {"key": "mon_wolf", "text": "Wolf"},
          {"key": "item_500_name", "text": "Iron Sword"}])")
        .Add("GameItemData", R"([
          {"Key": 500, "stringIdx": "item_500", "sort": "weapon", "itemtype": "sword", "tier": 3,
           "icon": "ic_sword", "requireLv": 10, "tradeType": 2, "equipItemSortType": 1},
          {"Key": 501, "sort": "armor", "itemtype": "body", "tier": 2, "itemtypeValue01": 1},
          {"Key": 502, "sort": "armor", "itemtype": "body", "tier": 2}])")
        .Add("GameItemEquipSlotData", R"([
          {"slot": 7, "sort": "weapon", "itemtype": "sword", "slot_type": 0},
          {"slot": 2, "sort": "armor", "itemtype": "body", "slot_type": 0}])")
        .Add("GameStorageUIData", R"([{"key": 1, "TabTop": 4, "TabSecond": "weapon", "itemType": "sword",
                                       "sorting": 9}])")
        .Open({}, true);
  }
  void TearDown() override { ClearRows(); }
  static void ClearRows() {
    GameItemData::CachedData.clear();
    GameItemData::ITEM_QUEUE.Clear();
    GameStorageUIData::Clear();
    GameItemEquipSlotData::CachedData.Clear();
  }

  static KVNF::InvenItem Record(std::int64_t id, std::int32_t key) {
    KVNF::InvenItem r;
    r.mutable_item()->set_id(id);
    r.mutable_item()->set_key(key);
    // The stack of 5 is what the equipped counts in the later tests are measured against.
    r.mutable_item()->set_count(5);
    return r;
  }
  // Adds an entry and returns a reference into r, so the caller can set further fields; r must
  // outlive that reference.
  static KVNF::TextItem& Property(KVNF::InvenItem& r, std::int32_t id, double fvalue = 0) {
    KVNF::TextItem* p = r.add_property();
    p->set_id(id);
    p->set_fvalue(fvalue);
    return *p;
  }
};

TEST_F(InvenItemRecord, ReadsThePropertyListAndTheStaticRow) {
  KVNF::InvenItem r = Record(1, 500);
  // The fraction shows that the level is cut to 7, not rounded to 8.
  Property(r, 11, 7.9);
  // An entry with value 0 must read as attribute 0, unlike the record further down that has no
  // such entry and reads -1.
  Property(r, 14, 0);
  Property(r, 18, 1234).set_string_id(2);
  Property(r, 3).set_value("q_1");
  Property(r, 23).set_lvalue(1000);
  Property(r, 25);
  InvenItem item;
  item.CopyEx(r);
  EXPECT_EQ(item.elv(), 7);
  EXPECT_EQ(item.attribute(), 0);
  EXPECT_EQ(item.attributeText(), "");
  EXPECT_EQ(item.fp(), 1234);
  EXPECT_EQ(item.itemQuestKey(), "q_1");
  EXPECT_TRUE(item.isTradeable());
  // 300 + 1000 - 1100 = 200.
  EXPECT_EQ(item.ExchangeSellRemainTime(1100, 300), 200);
  EXPECT_EQ(item.tier(), 3);
  EXPECT_EQ(item.sort(), "weapon");
  EXPECT_EQ(item.name(), "Iron Sword");
  EXPECT_EQ(item.icon(), "ic_sword.png");
  EXPECT_EQ(item.requireLevel(), 10);
  EXPECT_EQ(item.orderByType(), 9);
  EXPECT_EQ(item.EquipSlot(), 7);
  EXPECT_EQ(item.GetSecondTabName(), "weapon");
  // The sword's tab row has TabTop 4, the value this method tests for.
  EXPECT_TRUE(item.IsHousingItemTab());
  EXPECT_TRUE(InvenItem::IsTradeAble(item));

  // An item level of another kind leaves fp alone; no attribute entry is -1.
  KVNF::InvenItem plain = Record(2, 502);
  Property(plain, 18, 99).set_string_id(1);
  InvenItem other;
  other.CopyEx(plain);
  EXPECT_EQ(other.fp(), 0);
  EXPECT_EQ(other.attribute(), -1);
  EXPECT_EQ(other.GetSecondTabName(), "all");
  EXPECT_EQ(other.GetItemTabTop(), 0);
  EXPECT_EQ(other.ExchangeSellRemainTime(5000, 300), 0);
}

TEST_F(InvenItemRecord, ACopyLeavesNothingOfThePreviousRecord) {
  KVNF::InvenItem first = Record(1, 500);
  Property(first, 25);
  Property(first, 3).set_value("q_1");
  Property(first, 23).set_lvalue(1000);
  // Fills the selectable fields, which are kept apart from the other derived values and need their
  // own check after the second copy.
  Property(first, 19).set_string_id(4);
  InvenItem item;
  int changes = 0;
  item.OnValueChangeEvent = [&] {
    ++changes;
    EXPECT_EQ(item.tier(), item.Key() == 500 ? 3 : 2);  // values are derived before listeners hear
  };
  item.CopyEx(first);
  ASSERT_TRUE(item.isTradeable());
  ASSERT_TRUE(item.isSelectableItem);

  // The same instance id with another key and no properties: whatever the first record set has to
  // disappear.
  item.CopyEx(Record(1, 502));
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(item.isTradeable());
  EXPECT_EQ(item.itemQuestKey(), "");
  EXPECT_EQ(item.exchangeUnixTime(), 0);
  EXPECT_FALSE(item.isSelectableItem);
  // The type body has no tab row, so the sword's sorting of 9 must give way to 0.
  EXPECT_EQ(item.orderByType(), 0);
  EXPECT_EQ(item.sort(), "armor");
  EXPECT_EQ(item.itemData()->Key, 502);
}

TEST_F(InvenItemRecord, AcquisitionLinesTakeMissingArgumentsAsEmptyAndServerTextAsPlainText) {
  KVNF::InvenItem r = Record(1, 500);
  KVNF::TextItem& one = Property(r, 16);
  one.set_value("drop_monster");
  one.add_string_args("mon_wolf");
  // Not a string key, so it must come out as plain text, while "mon_wolf" before it is replaced by
  // its table text.
  one.add_string_args("<color=red>Bob</color>");
  // A line with a single argument: the others read as empty.
  KVNF::TextItem& two = Property(r, 16);
  two.set_value("drop_monster");
  two.add_string_args("Cave");
  InvenItem item;
  item.CopyEx(r);
  EXPECT_EQ(item.dropItemStr(),
            "Dropped by Wolf in <\u200Bcolor=red>Bob<\u200B/color>\n"
            "Dropped by Cave in ");
}

TEST_F(InvenItemRecord, EquippedStatesAndEquipLists) {
  KVNF::InvenItem r = Record(1, 500);
  r.set_equipped(true);
  // A slot of 1 or more makes equipped() false although the flag is set; equipped_none_equipment()
  // ignores the slot.
  r.set_slot(2);
  InvenItem slotted;
  slotted.CopyEx(r);
  EXPECT_FALSE(slotted.equipped());
  EXPECT_TRUE(slotted.equipped_none_equipment());

  // Leaves the equipped flag unset, so these items count as equipped through their equipped count
  // alone.
  const auto make = [&](std::int64_t id, std::int32_t key, std::int64_t equippedCount, std::int32_t owner) {
    KVNF::InvenItem e = Record(id, key);
    e.set_equipped_count(equippedCount);
    e.set_equipped_type(1);
    e.set_owner_actorkey(owner);
    auto item = std::make_shared<InvenItem>();
    item->CopyEx(e);
    return item;
  };
  const auto partly = make(2, 500, 3, 0);
  const auto all = make(3, 502, 5, 0);
  // Worn by actor 9, which tells the searches that check the owner from those that don't.
  const auto servants = make(4, 502, 5, 9);
  EXPECT_TRUE(partly->isPartlyEquipped());
  EXPECT_FALSE(partly->isAllEquipped());
  EXPECT_TRUE(all->isAllEquipped());
  EXPECT_FALSE(make(5, 502, 0, 0)->isPartlyEquipped());

  const std::vector<std::shared_ptr<InvenItem>> src = {partly, nullptr, all, servants};
  std::vector<std::shared_ptr<InvenItem>> own;
  InvenItem::FindAllEquipItem(src, own);
  // The vectors compare shared pointers, so these must be the same objects in source order. The
  // null entry is skipped and the item of actor 9 left out.
  EXPECT_EQ(own, (std::vector<std::shared_ptr<InvenItem>>{partly, all}));
  std::vector<std::int32_t> keys;
  InvenItem::FindAllEquipItem(src, keys, 1);
  // The key list has no owner check, so 502 appears twice, once for each wearer.
  EXPECT_EQ(keys, (std::vector<std::int32_t>{500, 502, 502}));
  // Key 501 is not in the list, but its type uses slot 2. The sword in slot 7 is passed over and
  // the first item of slot 2 has key 502.
  EXPECT_EQ(InvenItem::FindEquipItemKeyByItemType(src, 1, 501), 502);
  EXPECT_EQ(InvenItem::FindEquipItemKeyByItemType(src, 1, 999), -1);
  // Two items fit slot 2, and the earlier one in the list wins.
  EXPECT_EQ(InvenItem::FindByItemType(src, *GameItemData::Find(501), 1), all);
}

TEST_F(InvenItemRecord, UseAndEquipUseNeedTheirEnableEntries) {
  KVNF::InvenItem r = Record(1, 502);
  // Entry 8 alone is enough for use; equip-and-use needs 6 as well.
  r.add_enable(8);
  InvenItem item;
  item.CopyEx(r);
  EXPECT_TRUE(InvenItem::IsUse(item));
  EXPECT_FALSE(InvenItem::IsEquipUse(item));
  EXPECT_TRUE(InvenItem::IsEquipUse(std::vector<std::int32_t>{6, 8}));
  // The row of key 502 sets no tradeType, so this is false without any badge.
  EXPECT_FALSE(InvenItem::IsTradeAble(item));
}

// The pass's cache gives each key one set of values however many keys it
// holds (its slots grow past the first few hundred) and whatever the keys
// (zero, negative, the extremes, keys landing on one slot); a cleared
// cache derives its keys again.
TEST_F(InvenItemRecord, ARowCacheKeepsOneSetOfValuesPerKeyUntilCleared) {
  std::vector<std::int32_t> keys = {0, -1, 500, 501, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max(), 64, 128, 1 << 20};
  // Adds 300 more multiples of 64, from 64000 to 83136, to make the cache grow.
  for (std::int32_t k = 1000; k < 1300; ++k) keys.push_back(k * 64);
  KVNFCopyClass::InvenItemRowCache rows;
  std::vector<std::shared_ptr<const KVNFCopyClass::InvenItemRowCache::Row>> first;
  for (std::int32_t key : keys) first.push_back(rows.Of(key));
  std::set<const KVNFCopyClass::InvenItemRowCache::Row*> distinct;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Compares pointers, so a second request must return the same object and not just equal
    // values.
    EXPECT_EQ(rows.Of(keys[i]), first[i]) << keys[i];
    distinct.insert(first[i].get());
  }
  // The vector first keeps all sets alive, so no address can be used twice and the count of
  // distinct addresses is reliable.
  EXPECT_EQ(distinct.size(), keys.size());
  EXPECT_EQ(rows.Of(500)->name, "Iron Sword");
  EXPECT_EQ(rows.Of(501)->tier, 2);
  rows.Clear();
  // Index 2 is key 500 in the list above. The old set is still held there, so the new one cannot
  // land on its address by chance.
  EXPECT_NE(rows.Of(500), first[2]);
  EXPECT_EQ(rows.Of(500)->name, "Iron Sword");
}

// Copies of one pass share their key's row values; each reads as a copy
// made alone would, and a record without an item keeps its last row.
TEST_F(InvenItemRecord, CopiesOfOnePassReadTheirRowAsACopyMadeAlone) {
  InvenItem alone;
  alone.CopyEx(Record(1, 500));
  KVNFCopyClass::InvenItemRowCache rows;
  InvenItem first;
  InvenItem second;
  InvenItem other;
  InvenItem unknown;
  first.CopyEx(Record(2, 500), rows);
  second.CopyEx(Record(3, 500), rows);
  other.CopyEx(Record(4, 501), rows);
  unknown.CopyEx(Record(5, 999), rows);
  for (const InvenItem* item : {&first, &second}) {
    EXPECT_EQ(item->name(), alone.name());
    EXPECT_EQ(item->icon(), alone.icon());
    EXPECT_EQ(item->tier(), alone.tier());
    EXPECT_EQ(item->sort(), alone.sort());
    EXPECT_EQ(item->itemType(), alone.itemType());
    EXPECT_EQ(item->requireLevel(), alone.requireLevel());
    EXPECT_EQ(item->orderByType(), alone.orderByType());
    // Equal pointers mean that both ways of copying end at the same static row object.
    EXPECT_EQ(item->itemData(), alone.itemData());
  }
  EXPECT_EQ(&first.name(), &second.name());  // one set of values for the key
  EXPECT_EQ(other.tier(), 2);
  EXPECT_EQ(other.orderByType(), 0);
  // No row has key 999, so the item data is null and the values are the defaults.
  EXPECT_EQ(unknown.itemData(), nullptr);
  EXPECT_EQ(unknown.name(), "");

  KVNF::InvenItem noItem;
  // A default record has no item, so its values come from the row held before, although a cache is
  // passed.
  first.CopyEx(noItem, rows);
  EXPECT_EQ(first.tier(), 3);  // the row of the item it held
  EXPECT_EQ(first.name(), "Iron Sword");
}

}  // namespace
