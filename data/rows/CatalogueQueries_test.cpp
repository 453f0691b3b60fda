/*
 * Checks the GameDB queries directly against small tables built from JSON in each test. A test
 * adds its tables, opens the store and then asks by key, by text or by a pair of values. Find and
 * FindAll are overloaded, so the argument types, including that of the output pointer or list,
 * choose the table and the columns. That is why texts are wrapped in NullableString and the
 * outputs are declared with their exact row type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "data/store/GameDB.h"
#include "data/tables/GameBuffData.h"
#include "data/tables/GameItemEquipSlotData.h"
#include "data/tables/GameSkillSPControlData.h"
#include "data/tables/GameStorageUIData.h"
#include "tools/tablebuilder/FixtureTables.h"

// The store queries the row classes do not wrap: each answers from its own
// table and nothing else.
namespace {

using Ints = std::vector<std::int32_t>;

TEST(CatalogueQueries, BuffListIsNewAndInStoreOrder) {
  tablebuilder::FixtureTables tables;
  // The keys are out of order so that store order can be told from key order.
  tables.Add("GameBuffData", R"([{"key": 30}, {"key": 10}, {"key": 20}])").Open();
  const auto first = GameDB::FindAll();
  Ints keys;
  for (const auto& row : first) keys.push_back(row->key);
  EXPECT_EQ(keys, (Ints{30, 10, 20}));
  const auto second = GameDB::FindAll();
  ASSERT_EQ(second.size(), 3u);
  EXPECT_NE(second[0], first[0]);  // new rows every call
}

TEST(CatalogueQueries, EmptyBuffTableGivesEmptyList) {
  tablebuilder::FixtureTables tables;
  tables.Add("GameBuffData", "[]").Open();
  EXPECT_TRUE(GameDB::FindAll().empty());
}

TEST(CatalogueQueries, EquipSlotByTypeByTypeAndSlotBySlotAndSort) {
  tablebuilder::FixtureTables tables;
  tables.Add("GameItemEquipSlotData", R"([
    {"slot": 1, "sort": "weapon", "itemtype": "sword", "slot_type": 0},
    {"slot": 2, "sort": "armor", "itemtype": "helm", "slot_type": 1},
    {"slot": 3, "sort": "weapon", "itemtype": "bow", "slot_type": 1}])").Open();
  std::shared_ptr<GameItemEquipSlotData> row;
  ASSERT_TRUE(GameDB::Find(NullableString("helm"), row));
  EXPECT_EQ(row->slot, 2);
  // Slot 1 is a weapon of slot type 0 and slot 2 is armor of slot type 1. Slot 3 alone meets both
  // conditions.
  ASSERT_TRUE(GameDB::Find(1, NullableString("weapon"), row));
  EXPECT_EQ(row->slot, 3);
  ASSERT_TRUE(GameDB::Find(NullableString("sword"), 0, row));
  EXPECT_EQ(row->slot, 1);
  // Both values occur in the table, but in different rows, so there is no match.
  EXPECT_FALSE(GameDB::Find(NullableString("sword"), 1, row));
  EXPECT_FALSE(GameDB::Find(0, NullableString("armor"), row));
  EXPECT_FALSE(GameDB::Find(NullableString("ring"), row));
}

TEST(CatalogueQueries, StorageTabsAndSpPointCounts) {
  tablebuilder::FixtureTables tables;
  tables
      .Add("GameStorageUIData", R"([
    {"key": 1, "TabSecond": "equip", "itemType": "sword"},
    {"key": 2, "TabSecond": "use", "itemType": "potion"},
    {"key": 3, "TabSecond": "equip", "itemType": "helm"}])")
      .Add("GameSkillSPControlData", R"([
    {"key": "a", "skillBaseKey": 7, "skillLevel": 1, "pointType": "sp"},
    {"key": "b", "skillBaseKey": 7, "skillLevel": 2, "pointType": "cp"},
    {"key": "c", "skillBaseKey": 7, "skillLevel": 3, "pointType": "sp"}])")
      .Open();
  std::vector<std::shared_ptr<GameStorageUIData>> tab;
  ASSERT_TRUE(GameDB::FindAll(NullableString("equip"), tab));
  Ints keys;
  for (const auto& r : tab) keys.push_back(r->key);
  EXPECT_EQ(keys, (Ints{1, 3}));
  std::shared_ptr<GameStorageUIData> one;
  // The argument has the same type as in the equip slot lookup by item type; the output pointer
  // sends the query to the storage table.
  ASSERT_TRUE(GameDB::Find(NullableString("potion"), one));
  EXPECT_EQ(one->key, 2);

  // Rows "a" and "c" match. Row "b" has the same skill but another point type. No match counts as
  // 0.
  EXPECT_EQ(GameDB::GetCount_GameSkillSPControlData(7, NullableString("sp")), 2);
  EXPECT_EQ(GameDB::GetCount_GameSkillSPControlData(7, NullableString("mp")), 0);
  std::shared_ptr<GameSkillSPControlData> sp;
  ASSERT_TRUE(GameDB::Find(NullableString("b"), sp));
  EXPECT_EQ(sp->skillLevel, 2);
}

}  // namespace
