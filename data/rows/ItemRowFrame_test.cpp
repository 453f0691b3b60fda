/*
 * Checks the machinery shared by the row classes: key texts and rarity numbers, the row pool,
 * cached row lists, and how a lookup fills, reuses or refuses a row. The pool and list tests need
 * no table, as they work on small local structs. The record tests write tables whose member counts
 * are altered by hand, open them through the fixture and look rows up by key. Shared rows and
 * caches are static and outlive a test, so SetUp replaces the product key row and the item test
 * empties its cache before reading.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/rows/GuardedRowPool.h"
#include "data/rows/RowCache.h"
#include "data/rows/RowKeys.h"
#include "util/StringHelpers.h"
#include "data/rows/RowLookup.h"
#include "data/rows/testing/RowTableTestSupport.h"
#include "data/store/GameDB.h"
#include "data/store/LegacyStringHash.h"
#include "data/store/RecordError.h"
#include "data/tables/GameCashShopProductKeyData.h"
#include "data/tables/GameItemData.h"
#include "data/tables/GameShopConditionData.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using ProductKeyRow = std::shared_ptr<GameCashShopProductKeyData>;

struct Row {
  int value = 0;
};

// A table of records made by hand: each from a JSON row through the table's
// writer, then changed by `edit` (fewer or more members than the class).
void WriteRawTable(const tablebuilder::FixtureTables& tables, const char* className,
                   const std::vector<std::pair<const char*, void (*)(Bytes&)>>& rows) {
  std::vector<rowtables::RawRow> raw;
  for (const auto& [json, edit] : rows) {
    Bytes record = rowtables::RecordOf(className, json);
    // A null edit leaves the record as the writer made it. After an edit the JSON and the bytes
    // disagree on purpose: key 2's text names an ios id that its record no longer carries.
    if (edit) edit(record);
    raw.push_back({json, record});
  }
  rowtables::WriteRawTable(tables.Dir(), className, raw);
}

// Keeps the member count byte, the key and the first product id ("b", one
// UTF-16 unit).
void KeepTwoMembers(Bytes& record) {
  // The count must drop together with the cut, or the reader would look for members past the end.
  // 11 bytes stay: 1 for the count, 4 for the key and 6 for the id, so a longer id in the JSON
  // would be cut in the middle.
  record[0] = 2;
  record.resize(1 + 4 + 4 + 2);
}
// The class has five members; the bytes stay those of five while the count claims six.
void OneMemberTooMany(Bytes& record) { record[0] = 6; }
void KeyOnly(Bytes& record) {
  record[0] = 1;
  record.resize(1 + 4);
}
// Must stay one above the member count of GameItemData: when the class gains a member, this number
// has to grow too.
void FortyFiveMembers(Bytes& record) { record[0] = 45; }

class ItemRowFrame : public ::testing::Test {
 protected:
  // FindSingle fills this static row in place, so without a new one a test would start with the
  // row an earlier test left behind.
  void SetUp() override { GameCashShopProductKeyData::SingleData = std::make_shared<GameCashShopProductKeyData>(); }

  void OpenProductKeys() {
    WriteRawTable(tables, "GameCashShopProductKeyData",
                  {{R"({"key": 1, "ProductID_android": "a1", "ProductID_ios": "i1", "ProductID_pc": "p1",
                        "ProductID_onestore": "o1"})",
                    nullptr},
                   {R"({"key": 2, "ProductID_android": "b", "ProductID_ios": "i2"})", KeepTwoMembers},
                   {R"({"key": 3, "ProductID_android": "c"})", OneMemberTooMany}});
    tables.Initialize();
  }

  tablebuilder::FixtureTables tables;
};

TEST_F(ItemRowFrame, KeyTextsAndRarityNames) {
  EXPECT_EQ(RowKeys::Hash("CASHSHOP_CATEGORY_12"), LegacyStringHash::Get("CASHSHOP_CATEGORY_12"));
  // Only the ASCII letters are raised; the é, the digits and the underscores stay as they are.
  EXPECT_EQ(StringHelpers::Upper("gem_pack_01-é"), "GEM_PACK_01-é");
  // Codes outside the table, here -1 and 6, give an empty text and no error.
  const std::pair<int, const char*> rarities[] = {{-1, ""}, {0, "none"},  {1, "normal"}, {2, "magic"},
                                                  {3, "unique"}, {4, "hero"}, {5, "legend"}, {6, ""}};
  for (const auto& [code, name] : rarities) EXPECT_EQ(RowKeys::RarityName(code), name) << code;
}

// One table of rarity names serves the three readings of a rarity text.
TEST_F(ItemRowFrame, RarityNumbersOfRarityNames) {
  struct Case {
    const char* text;
    int number;     // any letter case
    int exact;      // letter case included
    int soulStone;  // any letter case, one less
  };
  // "LEGEND" reads as 5, 0 and 4: only the exact reading minds the letter case. Unknown text gives
  // 0 in all three, so a soul stone number of 0 can mean "normal" as well as no match.
  const Case cases[] = {{"normal", 1, 1, 0}, {"magic", 2, 2, 1},  {"unique", 3, 3, 2}, {"hero", 4, 4, 3},
                        {"legend", 5, 5, 4}, {"mythic", 6, 6, 5}, {"LEGEND", 5, 0, 4}, {"Mythic", 6, 0, 5},
                        {"none", 0, 0, 0},   {"", 0, 0, 0},       {"myth", 0, 0, 0},   {" hero", 0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(RowKeys::RarityNumber(c.text), c.number) << c.text;
    EXPECT_EQ(RowKeys::RarityNumberExact(c.text), c.exact) << c.text;
    EXPECT_EQ(RowKeys::SoulStoneRarityNumber(c.text), c.soulStone) << c.text;
  }
}

TEST_F(ItemRowFrame, PoolsRefillInBlocksAndRefuseARowTheyHold) {
  GuardedRowPool<Row> pool(3);
  // The empty pool makes a block of 3 and hands out one, which leaves 2.
  auto first = pool.Take();
  EXPECT_EQ(pool.Count(), 2u);
  first->value = 7;
  EXPECT_TRUE(pool.Give(first));
  EXPECT_FALSE(pool.Give(first));  // a second give would hand it out twice
  EXPECT_FALSE(pool.Give(nullptr));
  EXPECT_EQ(pool.Count(), 3u);
  // The two rows left from the block stand ahead of the returned one, so they have to go before
  // `first` comes round again.
  pool.Take();
  pool.Take();
  EXPECT_EQ(pool.Take(), first);  // first in, first out; handed out as it was
  EXPECT_EQ(first->value, 7);
  EXPECT_EQ(pool.Count(), 0u);
  pool.Take();
  EXPECT_EQ(pool.Count(), 2u);  // a new block
}

TEST_F(ItemRowFrame, RowListsFillReplaceAndStayOneObject) {
  RowCache<Row> cache(4);
  int queries = 0;
  auto query = [&](std::vector<std::shared_ptr<Row>>& rows) {
    // The running count becomes the row's value, so a value tells which read made the row: 1 for
    // the first, 2 for the refill.
    ++queries;
    rows.push_back(std::make_shared<Row>(Row{queries}));
    rows.push_back(nullptr);
    return true;
  };
  const auto& list = cache.Get(query);
  EXPECT_EQ(&cache.Get(query), &list);
  EXPECT_EQ(queries, 1);
  ASSERT_EQ(list.size(), 1u);  // a null row is not listed
  // Fill asks again although the list is filled, and replaces the rows inside the same list, so
  // the reference taken earlier sees the new ones.
  cache.Fill(query);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->value, 2);
  EXPECT_EQ(cache.First([](const Row& r) { return r.value == 2; }), list[0]);
  EXPECT_EQ(cache.First([](const Row& r) { return r.value == 1; }), nullptr);
  cache.Clear();
  EXPECT_TRUE(list.empty());
  static_assert(std::is_const_v<RowCache<Row>::List::value_type::element_type>,
                "listed rows are shared and handed out read-only");
}

TEST_F(ItemRowFrame, ASortedFillOrdersByTheKeyAndKeepsTheStoreOrderOfEqualKeys) {
  struct Ordered {
    int order = 0;
    int id = 0;
  };
  RowCache<Ordered> cache;
  // Sorted by order, ids 2 and 5 (order 1) come first, then 4 (order 2), then 1 and 3 (order 3).
  // Equal orders keep their stored sequence, which an unstable sort would not promise.
  const std::vector<Ordered> stored = {{3, 1}, {1, 2}, {3, 3}, {2, 4}, {1, 5}};
  auto query = [&](std::vector<std::shared_ptr<Ordered>>& rows) {
    for (const Ordered& row : stored) rows.push_back(std::make_shared<Ordered>(row));
    // A null row has no key to read, so it must be dropped and not sorted.
    rows.push_back(nullptr);
  };
  cache.FillSorted(query, &Ordered::order);
  std::vector<int> ids;
  for (const auto& row : cache.Rows()) ids.push_back(row->id);
  EXPECT_EQ(ids, (std::vector<int>{2, 5, 4, 1, 3}));
  // The key may also be a function of the row. Negated ids turn the order round, and the second
  // fill replaces the rows of the first.
  cache.FillSorted(query, [](const Ordered& row) { return -row.id; });
  ids.clear();
  for (const auto& row : cache.Rows()) ids.push_back(row->id);
  EXPECT_EQ(ids, (std::vector<int>{5, 4, 3, 2, 1}));
}

TEST_F(ItemRowFrame, AShortRowLeavesTheMembersItLacksBlankInAReusedRow) {
  OpenProductKeys();
  const ProductKeyRow first = GameCashShopProductKeyData::FindSingle(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->ProductID_ios, "i1");
  // Both lookups return the one shared row, so `first` now shows key 2.
  ASSERT_EQ(GameCashShopProductKeyData::FindSingle(2), first);
  EXPECT_EQ(first->key, 2);
  EXPECT_EQ(first->ProductID_android, "b");
  EXPECT_TRUE(first->ProductID_ios.IsNull());  // not the previous row's "i1"
  EXPECT_TRUE(first->ProductID_onestore.IsNull());

  ProductKeyRow mine = GameCashShopProductKeyData::Find(1);
  GameCashShopProductKeyData* object = mine.get();
  ASSERT_TRUE(GameCashShopProductKeyData::Find(2, mine));
  EXPECT_EQ(mine.get(), object);  // filled in place
  EXPECT_TRUE(mine->ProductID_pc.IsNull());
}

TEST_F(ItemRowFrame, ARowWithMoreMembersThanTheClassFailsAndLeavesTheRowAlone) {
  OpenProductKeys();
  ProductKeyRow mine = GameCashShopProductKeyData::Find(1);
  // The count is refused before anything is written, so the caller's row still holds all of key 1.
  EXPECT_THROW(GameCashShopProductKeyData::Find(3, mine), RecordError);
  EXPECT_EQ(mine->key, 1);
  EXPECT_EQ(mine->ProductID_pc, "p1");
  ASSERT_TRUE(GameCashShopProductKeyData::FindSingle(1));
  EXPECT_THROW(GameCashShopProductKeyData::FindSingle(3), RecordError);
  EXPECT_EQ(GameCashShopProductKeyData::SingleData->key, 1);
  // The next lookup starts from a blank row again.
  ASSERT_TRUE(GameCashShopProductKeyData::FindSingle(2));
  EXPECT_TRUE(GameCashShopProductKeyData::SingleData->ProductID_ios.IsNull());
}

TEST_F(ItemRowFrame, ItemRowsWithOnlyTheKeyOrOneMemberTooMany) {
  // An item left in the cache under key 1 or 2 would be answered without reading this table.
  GameItemData::CachedData.clear();
  WriteRawTable(tables, "GameItemData",
                {{R"({"Key": 1, "stringIdx": "a", "tier": 4, "drop_tower": ["x"]})", KeyOnly},
                 {R"({"Key": 2})", FortyFiveMembers}});
  tables.Initialize();
  const auto row = GameItemData::Find(1);
  ASSERT_TRUE(row);
  // The JSON names a text, a tier and an array, but the record ends after the key: they come out
  // as null, 0 and absent.
  EXPECT_TRUE(row->stringIdx.IsNull());
  EXPECT_EQ(row->tier, 0);
  EXPECT_FALSE(row->drop_tower);
  EXPECT_THROW(GameItemData::Find(2), RecordError);
  // A failed read must leave no cache entry, or the next Find(2) would hand out a row that was
  // never read.
  EXPECT_EQ(GameItemData::CachedData.count(2), 0u);
}

TEST_F(ItemRowFrame, LookupKindsOnOneTable) {
  tables.Add("GameShopConditionData", R"([
    {"key": 1, "conditionType": "quest", "conditionValue01_i": 10},
    {"key": 2, "conditionType": "level", "conditionValue01_s": "x"}])").Open();
  // New rows: a fresh row per call; null on a miss.
  const auto a = GameShopConditionData::Find(1);
  const auto b = GameShopConditionData::Find(1);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->conditionValue01_i, b->conditionValue01_i);
  EXPECT_EQ(GameShopConditionData::Find(9), nullptr);
  // Shared rows: one object, overwritten by the next hit, kept on a miss.
  const auto s1 = GameShopConditionData::Find_Single(1);
  const auto s2 = GameShopConditionData::Find_Single(2);
  EXPECT_EQ(s1, s2);
  EXPECT_EQ(s1->conditionType, "level");
  EXPECT_EQ(GameShopConditionData::Find_Single(9), nullptr);
  EXPECT_EQ(s1->conditionType, "level");
  // Row 2 stores no such value, so the 10 of row 1 must not show through.
  EXPECT_EQ(s1->conditionValue01_i, 0);
  // A caller's row passed as none becomes a new row.
  std::shared_ptr<GameShopConditionData> out;
  EXPECT_FALSE(RowLookup::Into(out, [](auto& r) { return GameDB::Find(9, r); }));
  // A miss leaves the pointer empty, so a caller never gets a blank row by mistake.
  EXPECT_FALSE(out);
  EXPECT_TRUE(RowLookup::Into(out, [](auto& r) { return GameDB::Find(2, r); }));
  ASSERT_TRUE(out);
  EXPECT_NE(out, s1);
}

}  // namespace
