// Actor rows, NPC types, actor groups, hit reactions, faces, level stats,
// HP gauge steps, and the row sources the string tables and caches read.

#include <gtest/gtest.h>

#include "data/rows/GameActorDataList.h"
#include "data/rows/GameNpcTypePredicate.h"
#include "data/rows/SkillRows.h"
#include "data/rows/testing/SkillRowsTestSupport.h"
#include "data/store/GameDB.h"
#include "data/strings/GameDataCache.h"
#include "data/strings/GameStringData.h"
#include "data/tables/GameActorData.h"
#include "data/tables/GameActorGroupID.h"
#include "data/tables/GameActorLvStatData.h"
#include "data/tables/GameBuffData.h"
#include "data/tables/GameFaceType.h"
#include "data/tables/GameHitActTypeData.h"
#include "data/tables/GameHpGaugeStepData.h"
#include "data/tables/GameNpcType.h"
#include "data/tables/GameSkillCPControlLevelData.h"
#include "data/tables/GameSkillData.h"
#include "data/tables/GameSkillSPControlLevelData.h"

namespace {

using skillrows::RowsTest;

// Adds nothing to RowsTest but a suite name of its own. The cases fill the inherited tables first
// and read rows only after opening them.
class ActorRows : public RowsTest {};

TEST_F(ActorRows, KeyZeroIsNoActorButStFindStillAsks) {
  tables.Add("GameActorData", R"([{"key": 0, "klass": "zero"}, {"key": 5, "klass": "humanM"}])").Open();
  // The pointer starts out filled so that the check after the failed Find proves it was reset, not
  // merely left empty.
  GameActorData::Ptr row = std::make_shared<GameActorData>();
  EXPECT_FALSE(GameActorData::Find(0, row));
  EXPECT_FALSE(row);
  EXPECT_EQ(GameActorData::Find(0), nullptr);
  // The table does hold a row with key 0, so the two misses above come from Find refusing the key
  // and not from missing data.
  EXPECT_EQ(GameActorData::ST_Find(0)->klass, "zero");
  ASSERT_TRUE(GameActorData::Find(5, row));
  // Two lookups of key 5 give separate objects, so changing one row does not change the other.
  EXPECT_NE(GameActorData::Find(5), row);

  // ST_Find decodes into the caller's row and leaves it alone on a miss.
  GameActorData* same = row.get();
  // The row held key 5 until now. The hit overwrites that same object with the klass "zero", and
  // the miss on key 9 must then leave "zero" in place.
  EXPECT_TRUE(GameActorData::ST_Find(0, row));
  EXPECT_EQ(row.get(), same);
  EXPECT_EQ(row->klass, "zero");
  EXPECT_FALSE(GameActorData::ST_Find(9, row));
  EXPECT_EQ(row->klass, "zero");
}

TEST_F(ActorRows, ReadAllKeysEveryRowAndKeepsTheFirstOfARepeatedKey) {
  // Key 1 is written twice, with lv 3 and then lv 9. FindAll returns all three rows, while
  // ReadAllTable ends with two entries and keeps lv 3.
  skillrows::WriteRawTable(tables.Dir(), "GameActorData",
                           {{R"({"key": 1, "lv": 3})", {}}, {R"({"key": 2})", {}}, {R"({"key": 1, "lv": 9})", {}}},
                           false);
  tables.Initialize();
  // The capture has to exist before ReadAll runs, because the message about the repeated key is
  // logged during that call.
  skillrows::LogLines log;
  EXPECT_EQ(GameActorData::FindAll().size(), 3u);
  GameActorData::ReadAll();
  ASSERT_EQ(GameActorData::ReadAllTable.size(), 2u);
  EXPECT_EQ(GameActorData::ReadAllTable.at(1)->lv, 3);
  EXPECT_TRUE(log.Has("key 1 is in the table twice"));
}

TEST_F(ActorRows, NamesClassesRaritiesAndModels) {
  tables.Add("GameStringData_Eng", R"([{"key": "npc_anna_name", "text": "Anna"}, {"key": "job_smith_name", "text": "Smith"}])")
      .Open();
  GameActorData row;
  row.stringKey = "npc_anna";
  row.jobStringKey = "job_smith";
  // The row stores only the stem; the suffix _name is added to form the key of the string table.
  // JobName reaches "job_smith_name" in the same way.
  EXPECT_EQ(row.NameKey(), "npc_anna_name");
  EXPECT_EQ(row.Name(), "Anna");
  EXPECT_EQ(row.JobName(), "Smith");
  // The word null counts as no job in each of these spellings, just like the real null string
  // tested after the loop.
  for (const char* none : {"NULL", "null", "Null"}) {
    row.jobStringKey = none;
    EXPECT_EQ(row.JobName(), "") << none;
  }
  row.jobStringKey = NullableString();
  EXPECT_EQ(row.JobName(), "");

  struct KlassCase {
    const char* klass;
    const char* load;
    bool mannequin;
  };
  // The mannequin names are matched with their exact case: housing_mannequinM loads as humanM, but
  // Housing_MannequinM is kept as it is and is no mannequin.
  for (const KlassCase& c : {KlassCase{"housing_mannequinM", "humanM", true},
                             KlassCase{"housing_mannequinW", "humanW", true},
                             KlassCase{"Housing_MannequinM", "Housing_MannequinM", false},
                             KlassCase{"humanW", "humanW", false}}) {
    row.klass = c.klass;
    EXPECT_EQ(row.GetLoadKlass(), c.load) << c.klass;
    EXPECT_EQ(row.IsHousingMannequin(), c.mannequin) << c.klass;
  }

  // Unlike the class names, rarities ignore case: "MAGIC" gives 2 and "Legend" gives 5. A word
  // outside the scale, such as "rare", gives 0.
  for (const auto& [rarity, number] : std::vector<std::pair<const char*, int>>{
           {"normal", 1}, {"MAGIC", 2}, {"unique", 3}, {"hero", 4}, {"Legend", 5}, {"mythic", 6}, {"rare", 0}}) {
    row.rarity = rarity;
    EXPECT_EQ(row.RarityToInt(), number) << rarity;
  }

  row.klass = "humanM";
  // The placeholder may occur more than once, and each occurrence receives the klass.
  row.model = "Chr/{0}/{0}_body";
  EXPECT_EQ(row.GetModel(), "Chr/humanM/humanM_body");
  row.model = "Chr/flat";
  EXPECT_EQ(row.GetModel(), "Chr/flat");
  // Doubled braces stand for literal ones, so the text goes through the formatter even when it has
  // no placeholder.
  row.model = "a{{b}}";
  EXPECT_EQ(row.GetModel(), "a{b}");
  row.model = NullableString();
  EXPECT_EQ(row.GetModel(), "");
}

TEST_F(ActorRows, TheFixedWeaponOfAnActorWithoutAFixedRewardRowIsNoItem) {
  // The actor's weapon is looked up as fixstat, not as an item key: 70 leads to item 7000, and 71
  // has no row.
  tables.Add("GameFixRewardItem", R"([{"fixstat": 70, "itemkey": 7000}])").Open();
  GameActorData armed;
  armed.weapon = 70;
  GameActorData unarmed;
  unarmed.weapon = 71;
  EXPECT_EQ(armed.GetFixedWeaponToItemKey(), 7000);
  // Right after another actor's hit, a miss still gives no item.
  EXPECT_EQ(unarmed.GetFixedWeaponToItemKey(), 0);
}

TEST_F(ActorRows, NpcTypesByKeyAndByName) {
  tables.Add("GameNpcType", R"([{"key": 1, "stringKey": "player", "npcTypeGroup": 16, "isLoadModelPC": true},
                                {"key": 2, "stringKey": "monster", "npcTypeGroup": 12, "talkRange": 300}])")
      .Open();
  const auto byName = GameNpcType::Find("player");
  const auto byKey = GameNpcType::Find(1);
  ASSERT_TRUE(byName && byKey);
  // Both lookups reach the row with key 1, yet each gives its own object, so they are compared by
  // content and not by pointer.
  EXPECT_NE(byName, byKey);
  EXPECT_EQ(byName->npcTypeGroup, GameNpcType::TYPE_GROUP_PLAYER);
  EXPECT_TRUE(byName->isLoadModelPC);
  // FindSingle gives the same object for different keys. A pointer kept from one call therefore
  // shows another row after the next, and callers that need two rows at once must use Find.
  EXPECT_EQ(GameNpcType::FindSingle(1), GameNpcType::FindSingle(2));
  EXPECT_EQ(GameNpcType::FindAll().size(), 2u);
  GameNpcTypePredicate predicate;
  // With Val 2 the row with key 2 is accepted and the one with key 1 rejected. A null row is
  // rejected too, without being read.
  predicate.Val = 2;
  EXPECT_TRUE(predicate.Invoke(GameNpcType::Find(2)));
  EXPECT_FALSE(predicate.Invoke(byKey));
  EXPECT_FALSE(predicate.Invoke(nullptr));
}

TEST_F(ActorRows, GroupsHitReactionsFacesStatsAndGaugeSteps) {
  tables.Add("GameActorGroupID", R"([{"key": 4, "groupName": "grp_wolves"}])")
      .Add("GameHitActTypeData", R"([{"key": 1, "damageTwincleDurationTime": 120}])")
      .Add("GameFaceType", R"([{"key": 1, "Type": "face", "klass": "humanM", "itemkey": 11, "thumbnail": "f1"},
                               {"key": 2, "Type": "hair", "klass": "humanM", "itemkey": 21, "createRndOn": 1},
                               {"key": 3, "Type": "hair", "klass": "humanM", "itemkey": 22}])")
      .Add("GameHpGaugeStepData", R"([{"index": 1, "gaugeRes": "red"}, {"index": 2, "gaugeRes": "blue"}])")
      .Open();
  GameActorGroupID::Ptr group;
  EXPECT_TRUE(GameActorGroupID::Find(4, group));
  EXPECT_EQ(group->groupName, "grp_wolves");
  EXPECT_EQ(GameActorGroupID::Find(5), nullptr);
  EXPECT_EQ(GameHitActTypeData::FindSingle(1)->damageTwincleDurationTime, 120);

  // Rows 2 and 3 both fit humanM and hair; the single lookup gives row 2, while FindAll below
  // returns both.
  EXPECT_EQ(GameFaceType::FindSingle("humanM", "hair")->key, 2);
  EXPECT_EQ(GameFaceType::FindSingle("humanM")->key, 1);
  EXPECT_EQ(GameFaceType::FindAll("humanM", "hair").size(), 2u);
  EXPECT_TRUE(GameFaceType::FindAll("humanW", "hair").empty());
  // The row stores just the bare name "f1"; the folder and the extension are added by the method.
  EXPECT_EQ(GameFaceType::Find(1)->GetThumbnailPath(), "UI/Mirel/Cha_portrait/f1.png");
  EXPECT_TRUE(GameFaceType::Exist_GameFaceType(3));
  EXPECT_FALSE(GameFaceType::Exist_GameFaceType(4));

  EXPECT_EQ(GameHpGaugeStepData::Count(), 2);
  // The step is fetched before the miss on index 3 and read after it, which shows that a miss
  // leaves the earlier result intact.
  const auto step = GameHpGaugeStepData::FindSingle(2);
  EXPECT_EQ(GameHpGaugeStepData::FindSingle(3), nullptr);
  EXPECT_EQ(step->gaugeRes, "blue");

  // A new list starts with empty pointers, so its users must fill or test them before reading.
  GameActorDataList list;
  EXPECT_FALSE(list.actor);
  EXPECT_FALSE(list.hitActType);
}

TEST_F(ActorRows, LevelStatsAreKeyedByActorAndLevel) {
  tables.Add("GameActorLvStatData", R"([{"uniqueId": "7_3", "physicalAttack": 40}, {"uniqueId": "7_-1"}])").Open();
  // The key is the actor, an underscore and the level, with a minus sign kept: actor 7 at level -1
  // gives "7_-1", which is distinct from level 0.
  EXPECT_EQ(GameActorLvStatData::MakeKey(7, 0), "7_0");
  EXPECT_EQ(GameActorLvStatData::MakeKey(7, -1), "7_-1");
  GameActorLvStatData::Ptr row;
  ASSERT_TRUE(GameActorLvStatData::Find(7, 3, row));
  EXPECT_EQ(row->physicalAttack, 40);
  EXPECT_TRUE(GameActorLvStatData::Find(7, -1, row));
  // The row still holds level -1 from the line before, so the check that follows proves that a
  // miss clears it. ST_Find of GameActorData behaves differently and keeps the old row.
  EXPECT_FALSE(GameActorLvStatData::Find(7, 0, row));
  EXPECT_FALSE(row);
}

TEST_F(ActorRows, TheActorCachesReadTheActorRows) {
  tables.Add("GameActorData", R"([{"key": 5, "klass": "humanW", "model": "Chr/{0}/body"}])").Open();
  SkillRows rows;
  ScopedFace<SkillRowsFace> provided(&rows);
  GameDataCache* cache = GameDataCache::getDefault();
  // The default cache is shared by the whole process, so it is emptied first to keep rows from
  // earlier use out of the result.
  cache->Clear();
  std::shared_ptr<GameActorData> row;
  EXPECT_FALSE(cache->TryGetActorData(0, row));
  ASSERT_TRUE(cache->TryGetActorData(5, row));
  EXPECT_EQ(rows.GetModel(*row), "Chr/humanW/body");
  EXPECT_FALSE(cache->TryGetActorData(6, row));
  // Releasing the shared cache keeps this table's rows from reaching later tests.
  GameDataCache::ReleaseDefault();
}

TEST_F(ActorRows, TheSkillRowsAnswerAsTheRowClassesDo) {
  tables.Add("GameSkillData", R"([{"key": 100, "skillRange": 350}])")
      .Add("GameBuffData", R"([{"key": 200, "buffTypeGroupValue": "5,7,", "buffEndConditionValue": "1,2,3,4,"}])")
      .Add("GamebuffActData", R"([{"key": 300, "abnormalInfo": "tip"}])")
      .Add("GameSkillSPControlLevelData", R"([{"key": "a", "skillBaseKey": 100, "skillLevel": 1, "buffBaseKey01": 200,
                                               "spColumnName01": "durationTime", "spValue01": 4.0}])")
      .Add("GameSkillCPControlLevelData", R"([{"key": "100_1_0", "skillBaseKey": 100, "skillCPNum": 1},
                                               {"key": "100_1_1", "skillBaseKey": 100, "skillCPNum": 1, "skillCPLevel": 1}])")
      .Add("GameSkillSPControlLvOrb", R"([{"primaryKey": "100_2", "spValue01": 1.0}])")
      .Add("GamePMSControllLvData", R"([{"key": "100_1", "skillBaseKey": 100, "skillLevel": 1}])")
      .Open();
  SkillRows source;
  const auto buff = source.FindBuff(200);
  ASSERT_TRUE(buff);
  // Equal pointers show that both paths hand out one shared buff object, unlike the fresh rows of
  // GameActorData::Find.
  EXPECT_EQ(buff, GameBuffData::Find(200));
  std::int32_t value = 0;
  // The number at the end of the name counts from 1, so buffTypeGroupValue2 picks 7 out of "5,7,".
  EXPECT_TRUE(source.GetBuffTypeGroupValue(*buff, "buffTypeGroupValue2", value));
  EXPECT_EQ(value, 7);
  // Condition 02, value 01 is the fourth entry of "1,2,3,4,", which fits three values for each
  // condition.
  EXPECT_TRUE(source.GetBuffEndConditionValue(*buff, "buffEndCondition02Value01", value));
  EXPECT_EQ(value, 4);
  // A skill row passed where a buff row is expected is answered with false.
  EXPECT_FALSE(source.GetBuffTypeGroupValue(*source.FindSkill_Single(100), "buffTypeGroupValue1", value));
  // The _Single lookups hand out the object held in SingleData, so their result lasts only until
  // that holder is filled again.
  EXPECT_EQ(source.FindSkill_Single(100), GameSkillData::SingleData.Get());
  EXPECT_NE(source.FindBuffAct(300), nullptr);
  EXPECT_EQ(source.FindAllCPControlLevel(100).size(), 2u);
  EXPECT_EQ(source.FindCPControlLevel_Single("100_1_1"), GameSkillCPControlLevelData::SingleData.Get());
  EXPECT_NE(source.FindSPControlLvOrb_Single("100_2"), nullptr);
  EXPECT_NE(source.FindPMSControllLv_Single(100, 1), nullptr);
  EXPECT_EQ(source.FindPMSControllLv_Single(100, 2), nullptr);

  // The row matches on skill 100, level 1, buff 200 and the column durationTime; asking for level
  // 2 at the end finds nothing.
  const auto sp = source.FindSPControlLevel(100, 1, 200, 200, "durationTime", "durationTime");
  ASSERT_TRUE(sp);
  // The count is taken after the lookup so that only the two releases can change it: the SP level
  // row adds one, and the buff row adds none.
  const std::size_t pooled = GameSkillSPControlLevelData::POOLS.Count();
  source.ReleaseSPControlLevel(sp);
  source.ReleaseSPControlLevel(buff);  // not an SP level row: not taken
  EXPECT_EQ(GameSkillSPControlLevelData::POOLS.Count(), pooled + 1);
  EXPECT_EQ(source.FindSPControlLevel(100, 2), nullptr);
}

TEST_F(ActorRows, SkillTooltipsReadTheRealRows) {
  tables.Add("GameStringData_Eng", R"([{"key": "tip_range", "text": "Range {0}, group {1}"}])")
      .Add("GameStringTooltipData", R"([{"key": "tip_range",
          "tableKey00": 100, "tableValue00": "skillRange", "tableType00": "skillbase", "numKey00": 1,
          "tableKey01": 200, "tableValue01": "buffTypeGroupValue2", "tableType01": "buffbase", "numKey01": 1}])")
      .Add("GameStringTooltipNumTypeData", R"([{"numKey": 1, "num": "", "numText": "null"}])")
      .Add("GameSkillData", R"([{"key": 100, "skillRange": 350}])")
      .Add("GameBuffData", R"([{"key": 200, "buffTypeGroupValue": "5,7,"}])")
      .Open();
  SkillRows rows;
  // The rows must be provided before the tooltip is built, and they stay provided until the end of
  // this scope.
  ScopedFace<SkillRowsFace> provided(&rows);
  EXPECT_EQ(GameStringData::GetSkillTooltipText(100, 0, nullptr, "tip_range", false), "Range 350, group 7");
}

}  // namespace
