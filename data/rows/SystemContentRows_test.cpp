// Design constants, game machines and the content map.

#include <gtest/gtest.h>

#include "data/rows/testing/ContentRowsTestSupport.h"
#include "data/store/GameDB.h"
#include "data/tables/GameContentsGuideData.h"
#include "data/tables/GameContentsMapData.h"
#include "data/tables/GameSystemValueData.h"

namespace {

using contentrows::ContentRowsTest;

class SystemValues : public ContentRowsTest {
 protected:
  void SetUp() override {
    // This override replaces the base's set-up, so it has to be called by hand before the tables
    // are added.
    ContentRowsTest::SetUp();
    // Row 1 has a value in every member, row 2 stores zeros and a null text that could be taken
    // for a miss, and row 3 leaves out the float and the item key.
    tables
        .Add("GameSystemValueData", R"([
            {"id": 1, "keyString": "limit", "value": 30, "valueFloat": 1.5, "valueString": "#ff0000", "@itemKey": 900},
            {"id": 2, "keyString": "zero", "value": 0, "valueFloat": 0, "valueString": null, "@itemKey": 900},
            {"id": 3, "keyString": "list", "value": 7, "valueString": "1,2,3"}])")
        .Open();
  }
};

TEST_F(SystemValues, ValueLookupsAnswerTheMemberOrTheMissValue) {
  EXPECT_EQ(GameSystemValueData::GetValueById(1), 30);
  EXPECT_FLOAT_EQ(GameSystemValueData::GetValueFloatById(1), 1.5f);
  EXPECT_EQ(GameSystemValueData::GetValueByKeystring("limit"), 30);
  EXPECT_FLOAT_EQ(GameSystemValueData::GetValueFloatByKeystring("limit"), 1.5f);
  EXPECT_EQ(GameSystemValueData::GetValueStringByKeystring("limit"), "#ff0000");
  // A miss after a hit answers the miss value, never the earlier row's.
  EXPECT_EQ(GameSystemValueData::GetValueById(99), 0);
  EXPECT_FLOAT_EQ(GameSystemValueData::GetValueFloatById(99), 0.0f);
  EXPECT_EQ(GameSystemValueData::GetValueByKeystring("none"), 0);
  EXPECT_FLOAT_EQ(GameSystemValueData::GetValueFloatByKeystring("none"), 0.0f);
  const NullableString missing = GameSystemValueData::GetValueStringByKeystring("none");
  // A missing constant gives an empty text that is not null, while a found row with a stored null
  // gives null. Callers can tell the two apart only by IsNull.
  EXPECT_FALSE(missing.IsNull());
  EXPECT_EQ(missing, "");
  // A stored none text is handed out as none; key strings match exactly.
  EXPECT_TRUE(GameSystemValueData::GetValueStringByKeystring("zero").IsNull());
  EXPECT_EQ(GameSystemValueData::GetValueByKeystring("LIMIT"), 0);
}

TEST_F(SystemValues, NewRowsTellAStoredZeroFromAMissingConstant) {
  // The answer 0 is the same as for an unknown id. Code that must know whether the constant exists
  // has to use GetById, which returns null for a miss.
  EXPECT_EQ(GameSystemValueData::GetValueById(2), 0);
  const auto zero = GameSystemValueData::GetById(2);
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->value, 0);
  EXPECT_EQ(GameSystemValueData::GetById(99), nullptr);
  const auto list = GameSystemValueData::GetByKeystring("list");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->valueString, "1,2,3");
  EXPECT_EQ(GameSystemValueData::GetByKeystring("none"), nullptr);
  // Rows 1 and 2 carry the item key 900 and row 3 has none, so the count is 2. The argument is
  // matched against the item key and not the id, which is why 1 counts 0.
  EXPECT_EQ(GameSystemValueData::GetCountByItemKey(900), 2);
  EXPECT_EQ(GameSystemValueData::GetCountByItemKey(1), 0);
}

class ContentMap : public ContentRowsTest {
 protected:
  // Called by the tests themselves and not from SetUp, because one test needs an empty content
  // map. The rows of charSkillSlot are stored as levels 2, 1, 3, so store order and level order
  // give different results.
  void Build() {
    tables
        .Add("GameContentsMapData", R"([
            {"key": 11, "contentsType": "charSkillSlot", "contentsLv": 2, "contentsValue01": 2},
            {"key": 10, "contentsType": "charSkillSlot", "contentsLv": 1, "contentsValue01": 1},
            {"key": 12, "contentsType": "charSkillSlot", "contentsLv": 3, "contentsValue01": 3},
            {"key": 20, "contentsType": "preset", "contentsLv": 1, "contentsOpenName": "open_preset"},
            {"key": 21, "contentsType": "preset", "contentsLv": 2}])")
        .Add("GameContentsGuideData", R"([{"key": 5, "icon": "g", "moveBtnValue": ["3", "1"]}])")
        .Open({}, true);
  }
};

TEST_F(ContentMap, ThePreloadKeepsTheKeysInStoreOrder) {
  Build();
  ASSERT_TRUE(GameContentsMapData::Keys);
  // Keys is filled by opening the tables, without a call to ReadAllKey. 11 stands before 10
  // because the keys are not sorted.
  EXPECT_EQ(*GameContentsMapData::Keys, (std::vector<std::int32_t>{11, 10, 12, 20, 21}));
}

TEST_F(ContentMap, AnEmptyTableKeepsTheKeysOfTheLastPreload) {
  tables.Add("GameContentsMapData", "[]").Open({}, true);
  // With no rows the preload leaves Keys without a value; it does not store an empty list.
  EXPECT_FALSE(GameContentsMapData::Keys);
  GameContentsMapData::Keys = std::vector<std::int32_t>{4};
  // ReadAllKey replaces the list only when it finds rows, so the 4 set by hand survives.
  GameContentsMapData::ReadAllKey();
  EXPECT_EQ(*GameContentsMapData::Keys, std::vector<std::int32_t>{4});
}

TEST_F(ContentMap, SingleRowLookupsByEachKindOfKey) {
  Build();
  EXPECT_EQ(GameContentsMapData::FindContentMapByKey(12)->contentsLv, 3);
  // Two rows have this type, so only the type is checked and not which of them is returned.
  EXPECT_EQ(GameContentsMapData::FindByContenttype("preset")->contentsType, "preset");
  // The first level is the lowest level of the type, not the first stored row.
  EXPECT_EQ(GameContentsMapData::FindFirstLevel("charSkillSlot")->key, 10);
  EXPECT_EQ(GameContentsMapData::FindContentMap("charSkillSlot", 2)->key, 11);
  // The argument is a level within the type "preset", not a key: 2 leads to row 21.
  EXPECT_EQ(GameContentsMapData::GetPresetByContentsType(2)->key, GameContentsMapData::FindContentMap("preset", 2)->key);
  EXPECT_EQ(GameContentsMapData::FindContentsValue01("charSkillSlot", 3)->key, 12);
  EXPECT_EQ(GameContentsMapData::FindContentOpenName("open_preset")->key, 20);
  EXPECT_EQ(GameContentsMapData::FindFirstLevel("none"), nullptr);
  EXPECT_EQ(GameContentsMapData::FindContentMap("preset", 9), nullptr);
  EXPECT_EQ(GameContentsMapData::FindContentOpenName("Open_Preset"), nullptr);
  // Both rows are alive while they are compared, so different pointers mean that a new row is made
  // per call. A caller may keep one without a later lookup changing it.
  EXPECT_NE(GameContentsMapData::FindContentMapByKey(12), GameContentsMapData::FindContentMapByKey(12));

  const auto guide = GameContentsGuideData::Find(5);
  ASSERT_TRUE(guide);
  // The quoted numbers stay texts and keep their stored order.
  EXPECT_EQ(guide->moveBtnValue, (std::vector<NullableString>{"3", "1"}));
  EXPECT_EQ(GameContentsGuideData::Find(6), nullptr);
}

TEST_F(ContentMap, ListLookupsAppendToTheCallersList) {
  Build();
  GameContentsMapData::List rows;
  GameContentsMapData::FindByContentsType("preset", rows);
  // The second call adds the same two rows again, 2 + 2 = 4, and the miss below neither adds nor
  // clears. A caller that wants only the new rows must pass an empty list.
  GameContentsMapData::FindByContentsType("preset", rows);
  EXPECT_EQ(rows.size(), 4u);
  GameContentsMapData::FindByContentsType("none", rows);
  EXPECT_EQ(rows.size(), 4u);

  GameContentsMapData::List upTo;
  GameContentsMapData::FindContentMapLessEqLv("charSkillSlot", 0, upTo);
  EXPECT_TRUE(upTo.empty());
  // The limit itself is included: levels 2 and 1 are taken and level 3 is not. The result keeps
  // store order, so key 11 with level 2 comes before key 10 with level 1.
  GameContentsMapData::FindContentMapLessEqLv("charSkillSlot", 2, upTo);
  ASSERT_EQ(upTo.size(), 2u);
  EXPECT_EQ(upTo[0]->key, 11);
  EXPECT_EQ(upTo[1]->key, 10);
}

}  // namespace
