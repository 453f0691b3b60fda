// Buff rows, buff types, buff presentations and affector modules.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/rows/GameAffectorModulesType.h"
#include "data/rows/testing/SkillRowsTestSupport.h"
#include "data/store/GameDB.h"
#include "data/tables/GameAffectorModulesData.h"
#include "data/tables/GameBuffData.h"
#include "data/tables/GameBuffTypeData.h"
#include "data/tables/GamebuffActData.h"

namespace {

using skillrows::RowsTest;

// Fixture for the tests that read buff tables through a store. The tests of pure list parsing
// further down use plain TEST, since they fill row objects by hand.
class BuffRows : public RowsTest {
 protected:
  // The act row of `json`, stored with its first `members` members only.
  GamebuffActData::Ptr StoreShortActRow(const std::string& json, int members, std::int32_t key) {
    // The row is written raw because its record has to end early: the full record is built from
    // the JSON, then cut down to `members` members. Initialize then opens the store on the written
    // file, so Find decodes the short record.
    skillrows::WriteRawTable(
        tables.Dir(), "GamebuffActData",
        {{json, skillrows::Shortened<GamebuffActData>(skillrows::RecordOf("GamebuffActData", json), members)}});
    tables.Initialize();
    return GamebuffActData::Find(key);
  }
};

TEST_F(BuffRows, BuffRowsAreCachedPerKey) {
  tables.Add("GameBuffData", R"([{"key": 10, "durationTime": 3000, "enhanSuccessPerecnt": 0.5}])").Open();
  const auto row = GameBuffData::Find(10);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->durationTime, 3000);
  EXPECT_EQ(GameBuffData::Find(10), row);
  // A missing key is asked for twice to show that misses are not cached: the cache holds one entry
  // afterwards, the row with key 10.
  EXPECT_EQ(GameBuffData::Find(11), nullptr);
  EXPECT_EQ(GameBuffData::Find(11), nullptr);
  EXPECT_EQ(GameBuffData::CacheBuffData.size(), 1u);
  double number = 0;
  // Members can be read by name, and the name uses the spelling of the table's member.
  ASSERT_TRUE(row->TryGetMemberNumber("enhanSuccessPerecnt", number));
  EXPECT_EQ(number, 0.5);
  GameBuffData::ClearCaches();
  const auto again = GameBuffData::Find(10);
  ASSERT_TRUE(again);
  EXPECT_NE(again, row);
}

// One lookup: the list text, the member name asked for, whether it is found and the value left in
// the output.
struct ListCase {
  const char* list;
  const char* name;
  bool found;
  std::int32_t value;
};

TEST(BuffLists, GroupValuesAreReadByName) {
  // A value counts only when a comma follows it, so "10,20,30" has a second value but no third,
  // and "10" has none. One entry that is no number, as in "10,x,", spoils the whole list, even the
  // value before it. Names must match exactly: "Value01" is not "Value1". Spaces and a sign are
  // accepted, so " -5 ," gives -5.
  const std::vector<ListCase> cases = {
      {"10,20,30,", "buffTypeGroupValue1", true, 10},  {"10,20,30,", "buffTypeGroupValue3", true, 30},
      {"10,20,30,", "buffTypeGroupValue4", false, 0},  {"10,20,30", "buffTypeGroupValue3", false, 0},
      {"10,20,30", "buffTypeGroupValue2", true, 20},   {"", "buffTypeGroupValue1", false, 0},
      {"10", "buffTypeGroupValue1", false, 0},         {"10,20,", "buffTypeGroupValue01", false, 0},
      {"10,20,", "buffTypeGroupValue14", false, 0},    {"10,x,", "buffTypeGroupValue1", false, 0},
      {" -5 ,", "buffTypeGroupValue1", true, -5},
  };
  for (const auto& c : cases) {
    GameBuffData row;
    row.buffTypeGroupValue = c.list;
    // The output starts at 99 so that a failed lookup is seen to set it to 0.
    std::int32_t value = 99;
    EXPECT_EQ(row.GetBuffTypeGroupValue(c.name, value), c.found) << c.list << " " << c.name;
    EXPECT_EQ(value, c.value) << c.list << " " << c.name;
  }
  // The list of this row was never assigned, which must act like an empty one.
  GameBuffData none;
  std::int32_t value = 99;
  EXPECT_FALSE(none.GetBuffTypeGroupValue("buffTypeGroupValue1", value));
  EXPECT_EQ(value, 0);
}

TEST(BuffLists, EndConditionValuesAreReadByName) {
  GameBuffData row;
  row.buffEndConditionValue = "1,2,3,4,5,6,";
  std::int32_t value = 0;
  // Each condition owns three places in the list. Condition 02, value 01 is therefore index (2 -
  // 1) * 3 + 0 = 3, the fourth entry, which is 4.
  ASSERT_TRUE(row.GetBuffEndConditionValue("buffEndCondition02Value01", value));
  EXPECT_EQ(value, 4);
  ASSERT_TRUE(row.GetBuffEndConditionValue("buffEndCondition01Value03", value));
  EXPECT_EQ(value, 3);
  // A name that belongs to the other list is unknown here, and the 3 from the last lookup is
  // replaced by 0.
  EXPECT_FALSE(row.GetBuffEndConditionValue("buffTypeGroupValue1", value));
  EXPECT_EQ(value, 0);
  // The list is parsed once per row object.
  row.buffEndConditionValue = "7,";
  ASSERT_TRUE(row.GetBuffEndConditionValue("buffEndCondition01Value01", value));
  // The answer is still 1 from the old text and not 7. Code that changes the list after a first
  // lookup needs a new row object to see the change.
  EXPECT_EQ(value, 1);
}

TEST_F(BuffRows, BuffTypesByName) {
  tables.Add("GameBuffTypeData", R"([{"key": 31, "TypeName": "FullnessExp"}, {"key": 32, "TypeName": "FullnessExpRate"}])")
      .Open();
  const auto first = GameBuffTypeData::FindSingle("FullnessExp");
  ASSERT_TRUE(first);
  // The key is copied before the next FindSingle, because that call refills the one shared row and
  // `first` then shows key 32.
  const std::int32_t firstKey = first->key;
  const auto second = GameBuffTypeData::FindSingle("FullnessExpRate");
  EXPECT_EQ(first, second);
  EXPECT_EQ(firstKey, 31);
  EXPECT_EQ(second->key, 32);
  EXPECT_EQ(GameBuffTypeData::Find("fullnessexp"), nullptr);
  // Find, unlike FindSingle, makes a new row on each call, so its results can be kept side by
  // side.
  EXPECT_NE(GameBuffTypeData::Find("FullnessExp"), GameBuffTypeData::Find("FullnessExp"));
}

TEST_F(BuffRows, ActRowsKeepTheStoredEffectStartAndArrays) {
  // effectStart is a list, the stored array is none: the decoded row keeps none.
  tables.Add("GamebuffActData", R"([
      {"key": 1, "ActGroupKey": 5, "Attribute": "fire", "buffEffectNode": "a,b,", "effectStart": "fx1,fx2",
       "effectStartArray": null, "buffEffectNodeArray": ["s"]},
      {"key": 2, "ActGroupKey": 5, "Attribute": "none", "abnormalIcon": "0"}])")
      .Open();
  const auto row = GamebuffActData::Find(1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->effectStart, "fx1,fx2");
  EXPECT_EQ(row->_effectStart(), "fx1,fx2");
  EXPECT_FALSE(row->effectStartArray);
  ASSERT_TRUE(row->buffEffectNodeArray);
  // The text "a,b," would split into two nodes, yet the row keeps the stored "s": decoding takes
  // the array from the record and does not derive it from the text.
  EXPECT_EQ(*row->buffEffectNodeArray, std::vector<NullableString>{"s"});
  std::string text;
  // The second copy of the text is also reachable by name, with the leading underscore.
  ASSERT_TRUE(row->TryGetMemberText("_effectStart", text));
  EXPECT_EQ(text, "fx1,fx2");

  // The record holds the text twice.
  const auto record = GamebuffActData::ToRecord(*row);
  // The first byte of a record is its member count, and the repeated text adds one to it.
  EXPECT_EQ(record[0], 34);

  // Both rows are in group 5, so the attribute decides between them.
  EXPECT_EQ(GamebuffActData::Find(5, "none")->key, 2);
  EXPECT_EQ(GamebuffActData::Find(5, "dark"), nullptr);
}

TEST_F(BuffRows, AnActRowWithoutItsArraysDecodesWithNone) {
  // A full record has 34 members. Cutting it to 32 drops the two arrays at the end, and they must
  // stay unset rather than be rebuilt from the texts, although the JSON gave both.
  const auto row = StoreShortActRow(R"({"key": 3, "buffEffectNode": "a,b", "effectStart": "x,y",
                                        "buffEffectNodeArray": ["q"], "effectStartArray": ["r"]})",
                                     32, 3);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->effectStart, "x,y");
  EXPECT_FALSE(row->buffEffectNodeArray);
  EXPECT_FALSE(row->effectStartArray);
}

TEST_F(BuffRows, AnActRowEndingAfterTheStartFieldKeepsItsStartEffects) {
  // With 11 members the record ends at effectStart, before the second copy of the text. The value
  // must come through from the first copy alone.
  const auto row = StoreShortActRow(R"({"key": 4, "effectStart": "fx9"})", 11, 4);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->effectStart, "fx9");
  EXPECT_FALSE(row->effectStartArray);
}

TEST(BuffActSetters, SettersSplitTheirLists) {
  GamebuffActData row;
  // The setters do split their text, which decoding does not. The closing comma adds no empty
  // third node.
  row.SetbuffEffectNode("head,body,");
  ASSERT_TRUE(row.buffEffectNodeArray);
  EXPECT_EQ(*row.buffEffectNodeArray, (std::vector<NullableString>{"head", "body"}));
  // The text "null" is stored as it is but yields no array, and neither does "a", which has no
  // comma.
  row.SeteffectStart("null");
  EXPECT_EQ(row._effectStart(), "null");
  EXPECT_FALSE(row.effectStartArray);
  row.SeteffectStart("a");
  EXPECT_FALSE(row.effectStartArray);
}

TEST(BuffActSetters, IconPathsAreSetAlsoForAnEmptyIcon) {
  GamebuffActData row;
  std::string path;
  // The path is written even when the result is false, so callers must go by the result and not by
  // whether the path is empty.
  EXPECT_FALSE(row.GetIconPath(path));
  EXPECT_EQ(path, ".png");
  for (const char* empty : {"0", "null", ""}) {
    row.abnormalIcon = empty;
    EXPECT_FALSE(row.GetIconPath(path)) << empty;
    EXPECT_EQ(path, std::string(empty) + ".png");
  }
  row.abnormalIcon = "stun";
  EXPECT_TRUE(row.GetIconPath(path));
  EXPECT_EQ(path, "stun.png");
}

TEST_F(BuffRows, AffectorModulesArePreloaded) {
  tables.Add("GameAffectorModulesData", R"([{"key": 3, "actorStop": true}, {"key": 202, "actorStop": false}])")
      .Open();
  // Find does not load the table on demand: before ReadAll even a stored key gives null.
  EXPECT_EQ(GameAffectorModulesData::Find(GameAffectorModulesType::KNOCKBACK), nullptr);
  GameAffectorModulesData::ReadAll();
  ASSERT_TRUE(GameAffectorModulesData::Find(GameAffectorModulesType::KNOCKBACK));
  EXPECT_TRUE(GameAffectorModulesData::Find(3)->actorStop);
  // The ICE row is the one with key 202. DEATH has no row in this table and gives null even after
  // the load.
  EXPECT_FALSE(GameAffectorModulesData::Find(GameAffectorModulesType::ICE)->actorStop);
  EXPECT_EQ(GameAffectorModulesData::Find(GameAffectorModulesType::DEATH), nullptr);
  GameAffectorModulesData::Clear();
  EXPECT_EQ(GameAffectorModulesData::Find(3), nullptr);
}

TEST_F(BuffRows, ARepeatedAffectorKeyKeepsTheFirstRow) {
  // The table is written raw so that key 3 can stand in it twice.
  skillrows::WriteRawTable(tables.Dir(), "GameAffectorModulesData",
                           {{R"({"key": 3, "actorStop": true})", {}}, {R"({"key": 3, "actorStop": false})", {}}},
                           false);
  tables.Initialize();
  // The log capture has to exist before ReadAll, which writes the line checked below.
  skillrows::LogLines log;
  GameAffectorModulesData::ReadAll();
  ASSERT_TRUE(GameAffectorModulesData::Find(3));
  EXPECT_TRUE(GameAffectorModulesData::Find(3)->actorStop);
  EXPECT_TRUE(log.Has("key 3 is in the table twice"));
}

}  // namespace
