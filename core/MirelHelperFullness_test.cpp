/*
 * Runs MirelHelper::GetItemFullness against small in-memory tables and a recorded player whose
 * maximum fullness is 150. Each test builds an item from a list of use skills, and the helper
 * follows it from skill to buff to buff type. The database, the buff cache and the log level are
 * shared by the whole process, so the fixture empties or restores them around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/MirelHelper.h"
#include "data/rows/GameBuffData.h"
#include "data/rows/GameItemData.h"
#include "data/store/GameDB.h"
#include "engine/core/Log.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

// Buff types 31 "FullnessExp" and 32 "FullnessExpRate". Skill 1 gives two
// flat buffs (10 and 2.5) and an unrelated one, skill 2 a rate of 0.25 and a
// key without a row, skill 3 a flat 7.
class ItemFullness : public ::testing::Test {
 protected:
  // The store and the buff cache are emptied before Open, so that rows left by an earlier test
  // cannot answer the look-ups of this one.
  void SetUp() override {
    engine::Log::SetLevel(engine::LogLevel::Fatal);  // the store names every table it lacks
    GameDB::Cleanup(false);
    GameBuffData::ClearCaches();
    tables_.Add("GameBuffTypeData", R"([{"key": 31, "TypeName": "FullnessExp"},
                                        {"key": 32, "TypeName": "FullnessExpRate"}])")
        .Add("GameBuffData", R"([{"key": 100, "buffType": 31, "buffTypeValue01": 10.0},
                                  {"key": 101, "buffType": 31, "buffTypeValue01": 2.5},
                                  {"key": 102, "buffType": 5, "buffTypeValue01": 99.0},
                                  {"key": 200, "buffType": 32, "buffTypeValue01": 0.25},
                                  {"key": 300, "buffType": 31, "buffTypeValue01": 7.0}])")
        .Add("GameSkillData", R"([{"key": 1, "buffBaseSelfKey": "100,101,102"},
                                   {"key": 2, "buffBaseSelfKey": "200,999"},
                                   {"key": 3, "buffBaseSelfKey": "300"}])")
        .Open();
    actors_.SetControlActor(40);
    actors_.controlActorMaxFullness = 150.0f;
  }
  void TearDown() override {
    GameBuffData::ClearCaches();
    GameDB::Cleanup(false);
    engine::Log::SetLevel(previousLevel_);
  }

  static GameItemData Food(const std::string& useSkills) {
    GameItemData item;
    item.useItemSkill = useSkills;
    return item;
  }

  // Read while the fixture is being constructed, before SetUp lowers the logging to Fatal;
  // TearDown puts this level back.
  engine::LogLevel previousLevel_ = engine::Log::Level();
  tablebuilder::FixtureTables tables_;
  RecordingActors actors_;
  // Declared after actors_ and therefore destroyed before it, so the face never holds a pointer to
  // a dead object.
  ScopedFace<ActorsFace> actorsFace_{&actors_};
};

TEST_F(ItemFullness, AddsFlatAndRateBuffsOfEveryUseSkill) {
  struct Case {
    std::string useSkills;
    std::int64_t fullness;
  };
  const std::vector<Case> cases = {
      {"1", 12},        // 10 + 2.5, truncated; the other buff type adds nothing
      {"2", 37},        // 0.25 x 150 = 37.5; a buff key without a row is skipped
      {"1,2,3", 57},    // 12.5 + 37.5 + 7
      {"3,8", 7},       // a skill without a row is skipped
      {"", 0},          // no use skill
  };
  for (const Case& c : cases) {
    const GameItemData item = Food(c.useSkills);
    EXPECT_EQ(MirelHelper::GetItemFullness(&item), c.fullness) << c.useSkills;
  }
}

// The tables and the item of the second check are complete, so its 0 can only come from the
// missing player.
TEST_F(ItemFullness, NothingWithoutTheItemOrThePlayer) {
  EXPECT_EQ(MirelHelper::GetItemFullness(nullptr), 0);
  actors_.controlActorId = -1;
  const GameItemData item = Food("1");
  EXPECT_EQ(MirelHelper::GetItemFullness(&item), 0);
}

// Skill 3 would give a flat 7, and its buff type is present. The result is still 0, because the
// helper looks up both type rows before it adds up anything.
TEST_F(ItemFullness, NothingWithoutBothBuffTypes) {
  // Drops the full tables opened by SetUp, which do hold the rate type.
  GameDB::Cleanup(false);
  tablebuilder::FixtureTables onlyFlat;
  onlyFlat.Add("GameBuffTypeData", R"([{"key": 31, "TypeName": "FullnessExp"}])")
      .Add("GameBuffData", R"([{"key": 300, "buffType": 31, "buffTypeValue01": 7.0}])")
      .Add("GameSkillData", R"([{"key": 3, "buffBaseSelfKey": "300"}])")
      .Open();
  const GameItemData item = Food("3");
  EXPECT_EQ(MirelHelper::GetItemFullness(&item), 0);
}

}  // namespace
