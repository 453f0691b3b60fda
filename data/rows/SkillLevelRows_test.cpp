// SP and CP level rows, guild, stamp and pictorial-book skill levels, orb
// skills and servant skill levels.

#include <gtest/gtest.h>

#include <string>

#include "data/rows/testing/SkillRowsTestSupport.h"
#include "data/tables/GamePMSControlData.h"
#include "data/tables/GamePMSControllLvData.h"
#include "data/tables/GameSkillAEControlData.h"
#include "data/tables/GameSkillAEControlLevelData.h"
#include "data/tables/GameSkillCPControlData.h"
#include "data/tables/GameSkillCPControlLevelData.h"
#include "data/tables/GameSkillGuildSpControlLevelData.h"
#include "data/tables/GameSkillSPControlData.h"
#include "data/tables/GameSkillSPControlLevelData.h"
#include "data/tables/GameSkillSPControlLvOrb.h"
#include "data/tables/GameSkillSPControlOrb.h"
#include "data/tables/GameSkillStampControlData.h"
#include "data/tables/GameSkillStampControlLevelData.h"

namespace {

using skillrows::RowsTest;

// Adds nothing to RowsTest; the separate name gives these tests a suite of their own.
class SkillLevelRows : public RowsTest {};

// Builds a JSON array with one row per level from 1 to levels. SpLevels(1001, 31) starts with key
// "1001_1" and required level 10 and ends with key "1001_31" and required level 310. With levels
// at 0 the loop is skipped and the result is "[]".
std::string SpLevels(int skill, int levels) {
  std::string rows = "[";
  for (int l = 1; l <= levels; ++l) {
    // The comma goes in front of a row from the second one on, so the array has no trailing comma.
    // One operand has to be a std::string, because two character pointers cannot be added.
    rows += (l > 1 ? "," : "") + std::string(R"({"key": ")") + std::to_string(skill) + "_" + std::to_string(l) +
            R"(", "skillBaseKey": )" + std::to_string(skill) + R"(, "skillLevel": )" + std::to_string(l) +
            R"(, "skillRequireLv": )" + std::to_string(10 * l) + "}";
  }
  return rows + "]";
}

TEST_F(SkillLevelRows, SpLevelLookupsUseThePoolAndGiveBackMisses) {
  // Thirty-one levels are one more than a pool batch of 30, so the pool can be drained with real
  // hits while level 31 is still left to find later.
  tables.Add("GameSkillSPControlData", SpLevels(1001, 31)).Open();
  EXPECT_EQ(GameSkillSPControlData::GetCount(1001), 31);
  EXPECT_EQ(GameSkillSPControlData::GetCount(9), 0);

  // Holding the thirty pointers keeps the rows alive, so their addresses stay distinct and can be
  // compared with the shared row and the reused row further down.
  std::vector<GameSkillSPControlData::Ptr> kept;
  for (int l = 1; l <= 30; ++l) kept.push_back(GameSkillSPControlData::Find(1001, l));
  // Index 4 is level 5, whose required level is 10 * 5 = 50.
  EXPECT_EQ(kept[4]->skillRequireLv, 50);
  EXPECT_NE(kept[0], kept[1]);
  // The thirty hits used up one whole batch: a hit leaves the pool with the caller and stays out
  // until RELEASE.
  EXPECT_EQ(GameSkillSPControlData::POOLS.Count(), 0u);
  // A miss is back in the pool before the lookup returns.
  EXPECT_EQ(GameSkillSPControlData::Find(1001, 32), nullptr);
  // The pool was empty, so the missed lookup first had to create a new batch of 30. Its row went
  // back, which leaves 30 and not 29.
  EXPECT_EQ(GameSkillSPControlData::POOLS.Count(), 30u);
  EXPECT_EQ(GameSkillSPControlData::Find(1001, 31)->skillLevel, 31);
  // A hit keeps its row out, so the count falls from 30 to 29.
  EXPECT_EQ(GameSkillSPControlData::POOLS.Count(), 29u);

  // The shared row is not a pool row.
  const auto shared = GameSkillSPControlData::Find_Single(1001, 2);
  for (const auto& row : kept) EXPECT_NE(row, shared);
  // A row handed back comes out again after the rows ahead of it, overwritten.
  GameSkillSPControlData::RELEASE(kept[0]);
  for (int i = 0; i < 29; ++i) GameSkillSPControlData::GET();
  const auto reused = GameSkillSPControlData::Find(1001, 7);
  EXPECT_EQ(reused, kept[0]);
  // The object held level 1 as kept[0]. Whoever still holds a released row sees it change, so a
  // row must not be read after its release.
  EXPECT_EQ(reused->skillLevel, 7);
}

// Both rows share skill 1 and level 2, so skill and level alone do not identify a row here. The
// longer lookup also takes buff keys and column names, and the test passes the same pair for both
// entries.
TEST_F(SkillLevelRows, SpLevelValueRowsAreChosenByBuffAndMember) {
  tables.Add("GameSkillSPControlLevelData", R"([
      {"key": "a", "skillBaseKey": 1, "skillLevel": 2, "buffBaseKey01": 50, "spColumnName01": "buffTypeValue01",
       "spValue01": 1.5, "buffBaseKey02": 51, "spColumnName02": "durationTime", "spValue02": 2.5},
      {"key": "b", "skillBaseKey": 1, "skillLevel": 2, "buffBaseKey01": 60, "spColumnName01": "buffTypeValue02",
       "spValue01": 3.5}])")
      .Open();
  // With nothing but skill and level given, the first of the two matching rows comes back.
  EXPECT_EQ(GameSkillSPControlLevelData::Find(1, 2)->key, "a");
  const auto second = GameSkillSPControlLevelData::Find(1, 2, 60, 60, "buffTypeValue02", "buffTypeValue02");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->key, "b");
  // Buff 51 with durationTime stands in the second entry of row "a", so a match there is enough
  // even though the first entry holds buff 50.
  const auto byEntry2 = GameSkillSPControlLevelData::Find(1, 2, 51, 51, "durationTime", "durationTime");
  ASSERT_TRUE(byEntry2);
  // The fractions in these tables, such as 2.5 and 0.25, are exact in binary, so comparing floats
  // for equality is sound.
  EXPECT_EQ(byEntry2->spValue02, 2.5f);
  const std::size_t pooled = GameSkillSPControlLevelData::POOLS.Count();
  // Buff 60 occurs in row "b" and durationTime in row "a", but no row pairs them. A key and a
  // column name have to match within one row.
  EXPECT_EQ(GameSkillSPControlLevelData::Find(1, 2, 60, 60, "durationTime", "durationTime"), nullptr);
  // The missed lookup gave back what it took, so the count is the same as before the call.
  EXPECT_EQ(GameSkillSPControlLevelData::POOLS.Count(), pooled);
  // Entry 3 is no member of the class.
  std::string text;
  EXPECT_FALSE(second->TryGetMemberText("spValue03", text));
  EXPECT_TRUE(second->TryGetMemberText("spValue01", text));
  EXPECT_EQ(text, "3.5");
}

// The two orders are easy to swap, since the arguments are plain integers. Keys and MakeKey run
// skill, CP number, CP level, while the three-integer Find and Find_Single take skill, CP level,
// CP number.
TEST_F(SkillLevelRows, CpLookupsTakeTheLevelBeforeTheNumber) {
  tables.Add("GameSkillCPControlData", R"([
      {"key": "1001_2_3", "skillBaseKey": 1001, "skillCPNum": 2, "skillCPLevel": 3, "RequireSPLv": 4, "skillCPPoint": 7}])")
      .Add("GameSkillCPControlLevelData", R"([
      {"key": "1001_2_0", "skillBaseKey": 1001, "skillCPNum": 2, "skillCPLevel": 0},
      {"key": "1001_2_1", "skillBaseKey": 1001, "skillCPNum": 2, "skillCPLevel": 1},
      {"key": "1001_2_2", "skillBaseKey": 1001, "skillCPNum": 2, "skillCPLevel": 2},
      {"key": "1001_2_3", "skillBaseKey": 1001, "skillCPNum": 2, "skillCPLevel": 3, "cpColumnName01": "skillRange",
       "cpValue01": 2.0},
      {"key": "1001_1_1", "skillBaseKey": 1001, "skillCPNum": 1, "skillCPLevel": 1}])")
      .Open();
  EXPECT_EQ(GameSkillCPControlLevelData::MakeKey(1001, 2, 3), "1001_2_3");
  // Level 3 of CP number 2, the row stored under "1001_2_3".
  EXPECT_EQ(GameSkillCPControlData::Find(1001, 3, 2)->skillCPPoint, 7);
  // The same numbers in key order ask for level 2 of CP number 3, which has no row, so a swapped
  // call yields null and no error.
  EXPECT_EQ(GameSkillCPControlData::Find(1001, 2, 3), nullptr);
  EXPECT_EQ(GameSkillCPControlData::Find_Single("1001_2_3")->RequireSPLv, 4);
  EXPECT_EQ(GameSkillCPControlLevelData::Find(1001, 3, 2)->key, "1001_2_3");
  // The two calls name different rows, levels 3 and 1 of CP number 2, yet give one shared object.
  // Only the pointers are compared, because the contents depend on which call ran last.
  EXPECT_EQ(GameSkillCPControlLevelData::Find_Single("1001_2_3"), GameSkillCPControlLevelData::Find_Single(1001, 1, 2));
  // Four rows of CP 2: its highest CP level is 3.
  EXPECT_EQ(GameSkillCPControlLevelData::FindAll(1001, 2).size() - 1, 3u);
  // Four rows of CP number 2 and one of CP number 1. Leaving out the number widens the search to
  // the whole skill.
  EXPECT_EQ(GameSkillCPControlLevelData::FindAll(1001).size(), 5u);
  EXPECT_TRUE(GameSkillCPControlLevelData::FindAll(7).empty());
  std::string text;
  ASSERT_TRUE(GameSkillCPControlLevelData::Find("1001_2_3")->TryGetMemberText("cpColumnName01", text));
  EXPECT_EQ(text, "skillRange");
}

// The guild row's key "g" says nothing about its skill or level, so that lookup has to go by the
// two columns. The stamp rows are found by their key text.
TEST_F(SkillLevelRows, GuildStampAndPictorialLevels) {
  tables.Add("GameSkillGuildSpControlLevelData", R"([{"key": "g", "skillBaseKey": 8, "skillLevel": 2, "spValue01": 0.25}])")
      .Add("GameSkillStampControlData", R"([{"key": "5001_3", "skillBaseKey": 5001, "skillLevel": 3, "pointValue02": 40}])")
      .Add("GameSkillStampControlLevelData", R"([{"key": "5001_3", "buffBaseKey01": 77, "spValue01": 1.5}])")
      .Add("GameSkillAEControlData", R"([
          {"key": "7_1", "skillBaseKey": 7, "skillLevel": 1}, {"key": "7_2", "skillBaseKey": 7, "skillLevel": 2},
          {"key": "7_3", "skillBaseKey": 7, "skillLevel": 3}, {"key": "7_4", "skillBaseKey": 7, "skillLevel": 4},
          {"key": "8_1", "skillBaseKey": 8, "skillLevel": 1}])")
      .Add("GameSkillAEControlLevelData", R"([{"key": "7_4", "spValue01": 9.0}])")
      .Open();
  EXPECT_EQ(GameSkillGuildSpControlLevelData::Find(8, 2)->spValue01, 0.25f);
  EXPECT_EQ(GameSkillGuildSpControlLevelData::Find(8, 3), nullptr);
  EXPECT_EQ(GameSkillStampControlData::Find("5001_3")->pointValue02, 40);
  EXPECT_EQ(GameSkillStampControlLevelData::Find("5001_3")->buffBaseKey01, 77);
  EXPECT_EQ(GameSkillStampControlLevelData::Find("5001_4"), nullptr);

  // Skill 7 has levels 1 to 4 without a gap, so its row count and its highest level are both 4.
  EXPECT_EQ(GameSkillAEControlData::GetMaxLevel(7), 4);
  // A skill without rows has a highest level of 0, not an error.
  EXPECT_EQ(GameSkillAEControlData::GetMaxLevel(9), 0);
  EXPECT_EQ(GameSkillAEControlData::Find_Single("7_5"), nullptr);
  // The control row and the level value row of one skill level share the key "7_4", which is how
  // the two tables are joined.
  const auto control = GameSkillAEControlData::Find_Single("7_4");
  const auto level = GameSkillAEControlLevelData::Find_Single("7_4");
  ASSERT_TRUE(control && level);
  EXPECT_EQ(control->skillLevel, 4);
  EXPECT_EQ(level->spValue01, 9.0f);
  // The argument is a level, not a skill: level 1 exists for skills 7 and 8, which makes two rows.
  EXPECT_EQ(GameSkillAEControlData::FindAll(1).size(), 2u);
  EXPECT_TRUE(GameSkillAEControlData::FindAll(6).empty());
}

TEST_F(SkillLevelRows, OrbKeysNameASkillAtAWholeLevel) {
  tables.Add("GameSkillSPControlOrb", R"([{"primaryKey": "5001_3", "skillBaseKey": 5001, "skillLevel": 3},
                                          {"primaryKey": "5002_1", "skillBaseKey": 5002, "skillLevel": 1}])")
      .Add("GameSkillSPControlLvOrb", R"([{"primaryKey": "5001_3", "spSubSkillBaseKey03": 4, "spValue03": 0.5}])")
      .Open();
  // The key is matched as text, so "5001_3.5" is not rounded to the stored "5001_3".
  EXPECT_EQ(GameSkillSPControlOrb::Find("5001_3.5"), nullptr);
  const auto first = GameSkillSPControlOrb::Find_Single("5001_3");
  const auto second = GameSkillSPControlOrb::Find_Single("5002_1");
  // Both names point at the one shared row, so the second lookup replaced what first showed: its
  // skill is now 5002 and no longer 5001.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->skillBaseKey, 5002);
  EXPECT_EQ(GameSkillSPControlLvOrb::Find("5001_3")->spValue03, 0.5f);
}

// The levels are stored in the order 2, 1, 3, so the highest level and the lowest level's rank
// cannot be had by taking the first or the last row by luck.
TEST_F(SkillLevelRows, ServantSkillLevels) {
  tables.Add("GamePMSControlData", R"([
      {"key": "a", "skillBaseKey": 3, "skillLevel": 2, "skillRequireRank": 4, "pointValue01": 102, "pointValue02": 9},
      {"key": "b", "skillBaseKey": 3, "skillLevel": 1, "skillRequireRank": 2},
      {"key": "c", "skillBaseKey": 3, "skillLevel": 3, "skillRequireRank": 5}])")
      .Add("GamePMSControllLvData", R"([
      {"key": "3_1", "skillBaseKey": 3, "skillLevel": 1, "buffBaseKey04": 44, "spColumnName04": "durationTime",
       "spValue04": 1.25},
      {"key": "3_2", "skillBaseKey": 3, "skillLevel": 2}])")
      .Open();
  // The rows have keys "a" to "c", so these lookups depend on the skill and level columns.
  EXPECT_EQ(GamePMSControlData::GetMaxLevel(3), 3);
  EXPECT_EQ(GamePMSControlData::GetNeedRank(3), 2);  // the rank of its lowest level
  // A skill without rows needs rank 0.
  EXPECT_EQ(GamePMSControlData::GetNeedRank(4), 0);
  EXPECT_EQ(GamePMSControlData::GetByBaseKeyAndLevel(3, 2)->pointValue02, 9);
  EXPECT_EQ(GamePMSControlData::GetByBaseKeyAndLevel(3, 4), nullptr);

  const auto byKey = GamePMSControllLvData::Find_Single("3_1");
  ASSERT_TRUE(byKey);
  EXPECT_EQ(byKey->buffBaseKey04, 44);
  EXPECT_EQ(byKey->spColumnName04, "durationTime");
  EXPECT_EQ(byKey->spValue04, 1.25f);
  // The lookup by skill and level fills the same shared object as the lookup by key, so byKey
  // changes from level 1 to level 2 here.
  const auto byLevel = GamePMSControllLvData::Find_Single(3, 2);
  EXPECT_EQ(byLevel, byKey);
  EXPECT_EQ(byKey->skillLevel, 2);
  // Row "3_2" has no fourth entry, so the 44 left by row "3_1" must be reset to 0 and not show
  // through.
  EXPECT_EQ(byKey->buffBaseKey04, 0);
  // Find reads into a row of its own, so level 1 is intact although the shared row holds level 2.
  EXPECT_EQ(GamePMSControllLvData::Find(3, 1)->spValue04, 1.25f);
}

}  // namespace
