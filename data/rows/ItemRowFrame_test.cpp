#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/rows/RowCache.h"
#include "data/rows/RowKeys.h"
#include "data/rows/RowLookup.h"
#include "data/rows/GuardedRowPool.h"
#include "data/store/GameDB.h"
#include "data/store/LegacyStringHash.h"
#include "data/store/RecordError.h"
#include "data/store/RecordReader.h"
#include "data/tablecodec/JsonFields.h"
#include "data/tablecodec/TableCodecRegistry.h"
#include "data/tables/GameBannerData.h"
#include "data/tables/GameCashCategoryData.h"
#include "data/tables/GameCashShopData.h"
#include "data/tables/GameCashShopInAppCurrencyData.h"
#include "data/tables/GameCashShopInAppProductData.h"
#include "data/tables/GameCashShopPageItemData.h"
#include "data/tables/GameCashShopProductKeyData.h"
#include "data/tables/GameCashShopRewardGroupData.h"
#include "data/tables/GameCashShopUITabKeyData.h"
#include "data/tables/GameCosmeticGroupData.h"
#include "data/tables/GameDailyFreePopupData.h"
#include "data/tables/GameDropGatherData.h"
#include "data/tables/GameDropInstantData.h"
#include "data/tables/GameDropMakeData.h"
#include "data/tables/GameDropMonsterData.h"
#include "data/tables/GameDropShopData.h"
#include "data/tables/GameDropStoreData.h"
#include "data/tables/GameDropTowerData.h"
#include "data/tables/GameDyeData.h"
#include "data/tables/GameElementData.h"
#include "data/tables/GameEnchantContents.h"
#include "data/tables/GameEquipSetEffect.h"
#include "data/tables/GameExchangeCategoryData.h"
#include "data/tables/GameExchangeItemData.h"
#include "data/tables/GameExchangeMainFilterData.h"
#include "data/tables/GameExchangeSubFilterData.h"
#include "data/tables/GameFixRewardItem.h"
#include "data/tables/GameFusionData.h"
#include "data/tables/GameFusionTabData.h"
#include "data/tables/GameItemData.h"
#include "data/tables/GameItemDropActData.h"
#include "data/tables/GameItemEnchantData.h"
#include "data/tables/GameItemEnchantSuccessionData.h"
#include "data/tables/GameItemEquipSlotData.h"
#include "data/tables/GameItemShortCutInfo.h"
#include "data/tables/GameItemStorageData.h"
#include "data/tables/GameItemSuccessionData.h"
#include "data/tables/GamePrivateStoreData.h"
#include "data/tables/GameRarityData.h"
#include "data/tables/GameRecipeData.h"
#include "data/tables/GameRecipeRarityRateData.h"
#include "data/tables/GameSeasonPassCategoryData.h"
#include "data/tables/GameSeasonPassExpData.h"
#include "data/tables/GameSeasonPassLevelData.h"
#include "data/tables/GameShopCompositionData.h"
#include "data/tables/GameShopConditionData.h"
#include "data/tables/GameShopItemData.h"
#include "data/tables/GameStorageSlotData.h"
#include "data/tables/GameStorageUIData.h"
#include "data/tables/GameUIResourceBarData.h"
#include "data/tables/GameUIResourceBarHUDDisplayData.h"
#include "data/tables/GameUIResourceBarHUDListData.h"
#include "data/tables/GameUIResourceBarSleepModeData.h"
#include "data/tables/GameUIResourceBar_buyBtn_LinkData.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "tools/tablebuilder/StoreFileWriter.h"
#include "tools/tablebuilder/TableBuilder.h"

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
  const auto* codec = tablecodec::TableCodecRegistry::Production().Find(className);
  ASSERT_NE(codec, nullptr);
  tablebuilder::StoreFileWriter writer;
  std::string error;
  ASSERT_TRUE(writer.Open(tables.Dir() / tablebuilder::TableBuilder::FileName(codec->file), &error)) << error;
  std::int64_t ord = 0;
  for (const auto& [json, edit] : rows) {
    tablecodec::EncodedRow row = codec->encode(nlohmann::json::parse(json), false, tablecodec::Context());
    if (edit) edit(row.record);
    ASSERT_TRUE(writer.Insert(*codec, ord++, row.record, row.columns, &error)) << error;
  }
  ASSERT_TRUE(writer.Finish(&error)) << error;
}

// Keeps the member count byte, the key and the first product id ("b", one
// UTF-16 unit).
void KeepTwoMembers(Bytes& record) {
  record[0] = 2;
  record.resize(1 + 4 + 4 + 2);
}
void OneMemberTooMany(Bytes& record) { record[0] = 6; }
void KeyOnly(Bytes& record) {
  record[0] = 1;
  record.resize(1 + 4);
}
void FortyFiveMembers(Bytes& record) { record[0] = 45; }

class ItemRowFrame : public ::testing::Test {
 protected:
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
  EXPECT_EQ(RowKeys::ToUpper("gem_pack_01-é"), "GEM_PACK_01-é");
  const std::pair<int, const char*> rarities[] = {{-1, ""}, {0, "none"},  {1, "normal"}, {2, "magic"},
                                                  {3, "unique"}, {4, "hero"}, {5, "legend"}, {6, ""}};
  for (const auto& [code, name] : rarities) EXPECT_EQ(RowKeys::RarityName(code), name) << code;
}

TEST_F(ItemRowFrame, PoolsRefillInBlocksAndRefuseARowTheyHold) {
  GuardedRowPool<Row> pool(3);
  auto first = pool.Take();
  EXPECT_EQ(pool.Count(), 2u);
  first->value = 7;
  EXPECT_TRUE(pool.Give(first));
  EXPECT_FALSE(pool.Give(first));  // a second give would hand it out twice
  EXPECT_FALSE(pool.Give(nullptr));
  EXPECT_EQ(pool.Count(), 3u);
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
    ++queries;
    rows.push_back(std::make_shared<Row>(Row{queries}));
    rows.push_back(nullptr);
    return true;
  };
  const auto& list = cache.Get(query);
  EXPECT_EQ(&cache.Get(query), &list);
  EXPECT_EQ(queries, 1);
  ASSERT_EQ(list.size(), 1u);  // a null row is not listed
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

TEST_F(ItemRowFrame, AShortRowLeavesTheMembersItLacksBlankInAReusedRow) {
  OpenProductKeys();
  const ProductKeyRow first = GameCashShopProductKeyData::FindSingle(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->ProductID_ios, "i1");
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
  GameItemData::CachedData.clear();
  WriteRawTable(tables, "GameItemData",
                {{R"({"Key": 1, "stringIdx": "a", "tier": 4, "drop_tower": ["x"]})", KeyOnly},
                 {R"({"Key": 2})", FortyFiveMembers}});
  tables.Initialize();
  const auto row = GameItemData::Find(1);
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->stringIdx.IsNull());
  EXPECT_EQ(row->tier, 0);
  EXPECT_FALSE(row->drop_tower);
  EXPECT_THROW(GameItemData::Find(2), RecordError);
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
  EXPECT_EQ(s1->conditionValue01_i, 0);
  // A caller's row passed as none becomes a new row.
  std::shared_ptr<GameShopConditionData> out;
  EXPECT_FALSE(RowLookup::Into(out, [](auto& r) { return GameDB::Find(9, r); }));
  EXPECT_FALSE(out);
  EXPECT_TRUE(RowLookup::Into(out, [](auto& r) { return GameDB::Find(2, r); }));
  ASSERT_TRUE(out);
  EXPECT_NE(out, s1);
}

// Every row class of the item and shop tables: its record codec reads a
// record of its own member count, refuses one member more and reads a
// record of no members as a blank row.
template <class Row>
class ItemRowRecords : public ::testing::Test {};

using ItemRowClasses = ::testing::Types<
    GameItemShortCutInfo, GameItemData, GameRarityData, GameElementData, GameDyeData, GameItemDropActData,
    GameItemEnchantData, GameEnchantContents, GameItemSuccessionData, GameItemEnchantSuccessionData,
    GameFixRewardItem, GameEquipSetEffect, GameRecipeData, GameRecipeRarityRateData, GameFusionTabData,
    GameFusionData, GameExchangeCategoryData, GameExchangeMainFilterData, GameExchangeSubFilterData,
    GameExchangeItemData, GamePrivateStoreData, GameItemStorageData, GameItemEquipSlotData, GameStorageUIData,
    GameStorageSlotData, GameDropTowerData, GameDropMonsterData, GameDropInstantData, GameDropMakeData,
    GameDropGatherData, GameDropShopData, GameDropStoreData, GameUIResourceBarData, GameUIResourceBar_buyBtn_LinkData,
    GameUIResourceBarHUDDisplayData, GameUIResourceBarHUDListData, GameUIResourceBarSleepModeData, GameCashShopData,
    GameDailyFreePopupData, GameCashShopRewardGroupData, GameCashShopUITabKeyData, GameCashCategoryData,
    GameCashShopPageItemData, GameCashShopProductKeyData, GameBannerData, GameCosmeticGroupData,
    GameCashShopInAppProductData, GameCashShopInAppCurrencyData, GameShopCompositionData, GameShopItemData,
    GameShopConditionData, GameSeasonPassCategoryData, GameSeasonPassLevelData, GameSeasonPassExpData>;
TYPED_TEST_SUITE(ItemRowRecords, ItemRowClasses);

TYPED_TEST(ItemRowRecords, MemberCountsOfStoredRecords) {
  using Row = TypeParam;
  Bytes record = Row::ToRecord(Row{});
  ASSERT_EQ(record[0], Row::MemberCount);
  {
    RecordReader reader(record.data(), record.size());
    std::shared_ptr<Row> row;
    Row::Deserialize(reader, row);
    EXPECT_TRUE(row);
  }
  record[0] = static_cast<std::uint8_t>(Row::MemberCount + 1);
  {
    RecordReader reader(record.data(), record.size());
    auto row = std::make_shared<Row>();
    Row* object = row.get();
    EXPECT_THROW(Row::Deserialize(reader, row), RecordError) << Row::ClassName;
    EXPECT_EQ(row.get(), object);
  }
  const Bytes empty{0};
  RecordReader reader(empty.data(), empty.size());
  std::shared_ptr<Row> blank;
  Row::Deserialize(reader, blank);
  ASSERT_TRUE(blank);
  EXPECT_EQ(Row::ToRecord(*blank), Row::ToRecord(Row{}));
}

}  // namespace
