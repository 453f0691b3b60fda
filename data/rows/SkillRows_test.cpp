// Skill rows, skill classes and weapon types, skill acts, distance marks,
// HP lines and death physics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/GameSkillDataPredicate.h"
#include "data/rows/testing/SkillRowsTestSupport.h"
#include "data/store/GameDB.h"
#include "data/tables/GameDistanceMarkTypeData.h"
#include "data/tables/GameHpLineData.h"
#include "data/tables/GameRefSkillUseState.h"
#include "data/tables/GameSkillActData.h"
#include "data/tables/GameSkillEmitterActData.h"
#include "data/tables/GameSkillKlass.h"
#include "data/tables/GameSkillLineActData.h"
#include "data/tables/GameSkillWeaponType.h"
#include "util/ListExtensions.h"

namespace {

using skillrows::RowsTest;

// The base fixture empties the row classes' static pools and caches before and after a test, so
// the exact pool and cache counts expected below start from nothing. Rules that need no table run
// as plain TESTs instead.
class SkillRows : public RowsTest {};

TEST_F(SkillRows, BuffSelfKeysAreTheIntegerItemsOfTheList) {
  GameSkillData row;
  // The text is split at commas. "word" and the empty item between the two commas are dropped,
  // while " 102 " still counts despite its spaces, which leaves 101 and 102.
  row.buffBaseSelfKey = "101,word,, 102 ";
  EXPECT_EQ(row.GetBuffBaseSelfKeyList(), (std::vector<std::int32_t>{101, 102}));
  // Equal addresses show that the row keeps the list and returns a reference to it instead of
  // building a new one per call.
  EXPECT_EQ(&row.GetBuffBaseSelfKeyList(), &row.GetBuffBaseSelfKeyList());
  // The list was already made from the earlier text, so this checks that the kept list follows a
  // change of the member. A null text gives an empty list as well.
  row.buffBaseSelfKey = "";
  EXPECT_TRUE(row.GetBuffBaseSelfKeyList().empty());
  row.buffBaseSelfKey = NullableString();
  EXPECT_TRUE(row.GetBuffBaseSelfKeyList().empty());
}

TEST_F(SkillRows, TheSharedRowMakesItsBuffKeysAfreshForEachSkill) {
  tables.Add("GameSkillData", R"([{"key": 1, "buffBaseSelfKey": "11,12"}, {"key": 2, "buffBaseSelfKey": "21"}])")
      .Open();
  ASSERT_TRUE(GameSkillData::Find_Single(1));
  // Find_Single refills one shared row, so the list made here for skill 1 must be dropped when
  // skill 2 is read. Otherwise the next line would still see 11 and 12.
  EXPECT_EQ(GameSkillData::Find_Single(1)->GetBuffBaseSelfKeyList(), (std::vector<std::int32_t>{11, 12}));
  EXPECT_EQ(GameSkillData::Find_Single(2)->GetBuffBaseSelfKeyList(), (std::vector<std::int32_t>{21}));
}

TEST_F(SkillRows, KeyArraysCountOnlyWhenTheyHoldAKey) {
  GameSkillData row;
  EXPECT_FALSE(row.IsEmitterKeyArray());
  // The array now exists but is empty, which counts the same as having no array. Only a stored key
  // turns the answer to true, and only for the array that holds it.
  row.skilEmitterKeyArray.emplace();
  EXPECT_FALSE(row.IsEmitterKeyArray());
  row.skilEmitterKeyArray->push_back(3);
  EXPECT_TRUE(row.IsEmitterKeyArray());
  EXPECT_FALSE(row.IsEmitterKeyGArray());
  EXPECT_FALSE(row.IsLineActKeyArray());
}

TEST_F(SkillRows, ListQueriesOfTheSkillScreenTakeRowsFromThePool) {
  // 31 matching rows are one more than a pool batch of 30, so the first query has to fill the pool
  // twice. Row 40 differs in section and has no use type, which keeps it out of both filtered
  // queries.
  std::string rows = "[";
  for (int k = 1; k <= 31; ++k) {
    // The std::string in the middle makes the additions string concatenations; two plain literals
    // could not be added.
    rows += (k > 1 ? "," : "") + std::string(R"({"key": )") + std::to_string(k) +
            R"(, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character", "skillUseType": "direct_enemy"})";
  }
  rows += R"(, {"key": 40, "skillView": 1, "skillSectionKey": 2, "skillDivision": "character"}])";
  tables.Add("GameSkillData", rows).Open();

  const auto view = GameSkillData::FindAll(1, 1, "character");
  EXPECT_EQ(view.size(), 31u);
  EXPECT_EQ(view.front()->key, 1);
  EXPECT_EQ(view.back()->key, 31);
  EXPECT_EQ(GameSkillData::POOLS.Count(), 29u);  // two batches of 30, 31 taken
  EXPECT_EQ(GameSkillData::FindAll(1, "direct_enemy").size(), 31u);
  // The second query needs 31 rows and finds 29 free, so one more batch is made: 29 + 30 - 31 =
  // 28. The dropped result list did not put its rows back in the pool.
  EXPECT_EQ(GameSkillData::POOLS.Count(), 28u);
  EXPECT_TRUE(GameSkillData::FindAll(1, 1, "monster").empty());
  // The query without filters returns all 32 rows, row 40 included, but does not draw on the pool:
  // the count stays at 28.
  EXPECT_EQ(GameSkillData::FindAll().size(), 32u);
  EXPECT_EQ(GameSkillData::POOLS.Count(), 28u);
}

TEST_F(SkillRows, NamesAndMembersByName) {
  tables.Add("GameStringData_Eng", R"([{"key": "skill_fire_name", "text": "Fireball"}])")
      .Add("GameSkillData", R"([{"key": 1, "skillNameString": "skill_fire_name", "cpName01": "cp one",
                                 "cpToolTipValue02": "tip", "skillRange": 350}])")
      .Open();
  const auto row = GameSkillData::Find(1);
  ASSERT_TRUE(row);
  // skillNameString holds a key into the string table, not the name itself, so the result comes
  // from the GameStringData_Eng row.
  EXPECT_EQ(row->GetSkillName(), "Fireball");
  GameSkillData other;
  other.skillNameString = "missing_key";
  // A key with no text row gives the key itself behind "W!", so a missing text shows up on screen
  // instead of an empty name.
  EXPECT_EQ(other.GetSkillName(), "W!missing_key");

  std::string text;
  ASSERT_TRUE(row->TryGetMemberText("cpName01", text));
  EXPECT_EQ(text, "cp one");
  ASSERT_TRUE(row->TryGetMemberText("cpToolTipValue02", text));
  EXPECT_EQ(text, "tip");
  double number = 0;
  ASSERT_TRUE(row->TryGetMemberNumber("skillRange", number));
  EXPECT_EQ(number, 350);
  EXPECT_FALSE(row->TryGetMemberText("cpname01", text));  // names are case-sensitive
  // A none text reads as nothing, an empty one as itself.
  GameSkillData blank;
  // The return value separates a null text from an empty one: null answers false, while "" answers
  // true and is written to the output.
  EXPECT_FALSE(blank.TryGetMemberText("cpName01", text));
  blank.cpName01 = NullableString("");
  EXPECT_TRUE(blank.TryGetMemberText("cpName01", text));
  EXPECT_EQ(text, "");
}

TEST_F(SkillRows, ThePredicateMatchesByKey) {
  tables.Add("GameSkillData", R"([{"key": 5}, {"key": 6}])").Open();
  // The wanted key is kept in the shared function object rather than passed with the call, so Val
  // has to be set before the search and stays set afterwards.
  GameSkillDataPredicate::predicateFunc.Val = 6;
  const auto found = ListExtensions::FindPred(GameSkillData::FindAll(), GameSkillDataPredicate::predicateFunc);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->key, 6);
}

TEST_F(SkillRows, TheLoadHookRunsTheDistanceMarkPreload) {
  tables.Add("GameDistanceMarkTypeData", R"([{"index": 1, "areaEffectTemplate": "fx/a", "isPreLoad": true}])")
      .Open();
  // No skill table is in the fixture, yet the load succeeds and fills the cache of another class.
  // Distance marks therefore depend on this hook being run.
  EXPECT_TRUE(GameSkillData::LoadFromDB(0));
  ASSERT_EQ(GameDistanceMarkTypeData::GetNumCached(), 1);
  EXPECT_EQ(GameDistanceMarkTypeData::GetCachedByIndex(0)->areaEffectTemplate, "fx/a");
}

// One name with the kind expected for it. The name is also printed on failure, since the loop's
// checks share one source line.
struct ItemTypeCase {
  const char* name;
  WeaponItemType expected;
};

TEST(SkillKlassRules, ItemTypeNamesGiveTheirWeaponKind) {
  // Names match on a part and without regard to case: "SwordOfDawn" gives Sword and "FIST" gives
  // Fist. "sword_bow" contains two kinds and must give Sword, so the order of the tests matters.
  // With no match the answer is None.
  const std::vector<ItemTypeCase> cases = {
      {"SwordOfDawn", WeaponItemType::Sword}, {"sword_bow", WeaponItemType::Sword},
      {"crossbow", WeaponItemType::Bow},      {"FIST", WeaponItemType::Fist},
      {"wand", WeaponItemType::Wand},         {"cball", WeaponItemType::Cball},
      {"shield", WeaponItemType::None},       {"", WeaponItemType::None},
  };
  for (const auto& c : cases) EXPECT_EQ(GameSkillKlass::GetSkillItemType(std::string_view(c.name)), c.expected) << c.name;
}

TEST(SkillKlassRules, EquipItemTypesGiveTheirWeaponKind) {
  // This overload takes the equip item type as a number. The numbers with a weapon kind are not
  // one unbroken run here, and 0 gives None.
  EXPECT_EQ(GameSkillKlass::GetSkillItemType(14), WeaponItemType::Sword);
  EXPECT_EQ(GameSkillKlass::GetSkillItemType(15), WeaponItemType::Bow);
  EXPECT_EQ(GameSkillKlass::GetSkillItemType(16), WeaponItemType::Wand);
  EXPECT_EQ(GameSkillKlass::GetSkillItemType(20), WeaponItemType::Cball);
  EXPECT_EQ(GameSkillKlass::GetSkillItemType(21), WeaponItemType::Fist);
  EXPECT_EQ(GameSkillKlass::GetSkillItemType(0), WeaponItemType::None);
}

TEST(SkillKlassRules, ClassNamesGiveTheirClass) {
  EXPECT_EQ(GameSkillKlass::GetActorKlass("KLASS_ALL"), ActorKlassType::All);
  // Class names also match on a part and in any case, so the suffix "_01" does no harm. ToString
  // goes the other way and returns the enumerator's exact spelling, "humanW".
  EXPECT_EQ(GameSkillKlass::GetActorKlass("HumanW_01"), ActorKlassType::humanW);
  EXPECT_EQ(GameSkillKlass::GetActorKlass("humanm"), ActorKlassType::humanM);
  EXPECT_EQ(GameSkillKlass::GetActorKlass("monster"), ActorKlassType::None);
  EXPECT_STREQ(ToString(ActorKlassType::humanW), "humanW");
  EXPECT_STREQ(ToString(WeaponItemType::Cball), "Cball");
}

TEST_F(SkillRows, SkillsAreTestedAgainstTheirClassAndWeaponBits) {
  // Both members are bit sets. 48 is 32 + 16, so the skill allows more than one weapon bit; Bow
  // overlaps it and Wand does not.
  tables.Add("GameSkillKlass", R"([{"skillKey": 1, "actorKlass": 8, "weaponItemType": 48}])").Open();
  EXPECT_TRUE(GameSkillKlass::IsPossibleSkill(1, ActorKlassType::humanM));
  EXPECT_TRUE(GameSkillKlass::IsPossibleSkill(1, ActorKlassType::All));
  EXPECT_FALSE(GameSkillKlass::IsPossibleSkill(1, ActorKlassType::humanW));
  EXPECT_TRUE(GameSkillKlass::IsSkillItemType(1, WeaponItemType::Bow));
  EXPECT_FALSE(GameSkillKlass::IsSkillItemType(1, WeaponItemType::Wand));
  // The stored set is compared as a plain number because a combination of bits need not equal a
  // single named kind.
  EXPECT_EQ(static_cast<std::uint32_t>(GameSkillKlass::GetSkillWeaponType(1)), 48u);
  // A skill without a row.
  EXPECT_FALSE(GameSkillKlass::IsPossibleSkill(2, ActorKlassType::All));
  // Even All fails when the row is missing, so no row means that the skill is closed to everyone,
  // not open to everyone.
  EXPECT_FALSE(GameSkillKlass::IsSkillItemType(2, WeaponItemType::All));
  EXPECT_EQ(GameSkillKlass::GetSkillWeaponType(2), WeaponItemType::None);
}

TEST_F(SkillRows, WeaponTypesByIndexClassAndItemType) {
  tables.Add("GameSkillWeaponType", R"([
      {"index": 1, "klass": "humanM", "itemType": "sword", "iconRes": "w_sword", "hpGaugeLineType": 1},
      {"index": 2, "klass": "humanM", "itemType": "none", "iconRes": "w_humanM", "hpGaugeLineType": 3},
      {"index": 3, "klass": "humanW", "itemType": "bow", "iconRes": "w_bow", "hpGaugeLineType": 2}])")
      .Open();
  const auto byPair = GameSkillWeaponType::Find_Single("humanM", "sword");
  ASSERT_TRUE(byPair);
  // The index has to be read before the next Find_Single, which returns the same object with
  // another row in it, as the pointer comparison below shows.
  EXPECT_EQ(byPair->index, 1);
  EXPECT_EQ(GameSkillWeaponType::Find("bow")->index, 3);
  EXPECT_EQ(GameSkillWeaponType::Find_Single("bow"), byPair);
  // The class's own row: the one of item type "none", else its first.
  EXPECT_EQ(GameSkillWeaponType::FindByKlass("humanM")->hpGaugeLineType, 3);
  // humanW has no row of item type "none", so the answer falls back to its first row, index 3.
  EXPECT_EQ(GameSkillWeaponType::FindByKlass("humanW")->index, 3);
  EXPECT_EQ(GameSkillWeaponType::FindAll("humanM").size(), 2u);
  EXPECT_TRUE(GameSkillWeaponType::FindAll("monster").empty());
  EXPECT_EQ(GameSkillWeaponType::Find(1)->GetIconPath(), "UI/Mirel2/RuntimeLoad/w_sword.png");

  // GetIconResName has a shared row of its own.
  const auto shared = GameSkillWeaponType::Find_Single(3);
  EXPECT_EQ(GameSkillWeaponType::GetIconResName("humanM"), "w_humanM");
  EXPECT_EQ(shared->index, 3);
  EXPECT_EQ(GameSkillWeaponType::GetIconResName("monster"), "");
  GameSkillWeaponType::Find_Single(1);
  // The shared icon row still holds the humanM row after the miss for "monster" and after
  // Find_Single(1). After a miss only the returned empty text is right, not the content of
  // ICON_RES_OBJ.
  EXPECT_EQ(GameSkillWeaponType::ICON_RES_OBJ.Get()->iconRes, "w_humanM");
}

TEST_F(SkillRows, ActsFoundByActKeyAndBySkillKeyAreCachedApart) {
  // Act 5 belongs to skill 9; act 9 belongs to skill 5: the numbers cross.
  tables.Add("GameSkillActData", R"([{"key": 5, "skillKey": 9, "skillFireRes": "a5"},
                                     {"key": 9, "skillKey": 5, "skillFireRes": "a9"}])")
      .Open();
  const auto act5 = GameSkillActData::Find(5);
  ASSERT_TRUE(act5);
  // The same pointer comes back, so the second call is answered from the cache.
  EXPECT_EQ(GameSkillActData::Find(5), act5);
  const auto ofSkill5 = GameSkillActData::FindBySkillKey(5);
  ASSERT_TRUE(ofSkill5);
  // With one cache for both kinds of key, the act stored under 5 by Find(5) would be returned
  // here. The right answer for skill 5 is act 9.
  EXPECT_EQ(ofSkill5->key, 9);
  EXPECT_EQ(GameSkillActData::FindBySkillKey(9)->key, 5);
  EXPECT_EQ(GameSkillActData::FindBySkillKey(5), ofSkill5);
  EXPECT_EQ(GameSkillActData::Find(9)->skillKey, 5);
  EXPECT_EQ(GameSkillActData::Find(77), nullptr);
  // Acts 5 and 9 fill one cache and skills 5 and 9 the other. The failed search for 77 leaves no
  // entry behind.
  EXPECT_EQ(GameSkillActData::CachedData.size(), 2u);
  EXPECT_EQ(GameSkillActData::CachedDataBySkillKey.size(), 2u);
}

TEST_F(SkillRows, EveryLineActIsPreloaded) {
  tables.Add("GameSkillLineActData", R"([{"key": 1, "lineRecourceHead": "h1"}, {"key": 2, "lineRecourceHead": "h2"}])")
      .Open();
  EXPECT_EQ(GameSkillLineActData::Find(1), nullptr);  // before the preload
  GameSkillLineActData::ReadAll();
  ASSERT_TRUE(GameSkillLineActData::Find(2));
  EXPECT_EQ(GameSkillLineActData::Find(2)->lineRecourceHead, "h2");
  EXPECT_EQ(GameSkillLineActData::Find(1)->lineRecourceHead, "h1");
  // A repeated preload must not add the rows again. After Clear, Find answers null although the
  // table is still open, because it looks only at the preloaded rows.
  GameSkillLineActData::ReadAll();
  EXPECT_EQ(GameSkillLineActData::CachedData.size(), 2u);
  GameSkillLineActData::Clear();
  EXPECT_EQ(GameSkillLineActData::Find(1), nullptr);
}

TEST_F(SkillRows, EmitterRowsAreGatheredPerGroupOrPerKey) {
  tables.Add("GameSkillEmitterActData", R"([
      {"key": 1, "ActGroupKey": 100, "Attribute": "fire"},
      {"key": 2, "ActGroupKey": 100, "Attribute": "none"},
      {"key": 3, "ActGroupKey": 200, "Attribute": "none"}])")
      .Open();
  GameSkillData grouped;
  grouped.skilEmitterKeyGArray = std::vector<std::int32_t>{100, 200};
  grouped.skilEmitterKeyArray = std::vector<std::int32_t>{1};
  std::vector<GameSkillEmitterActData::Ptr> rows;
  // Attribute 0 selects "none" and 1 selects "fire". The group array wins over the key array:
  // groups 100 and 200 give rows 2 and 3, and key 1 is ignored.
  ASSERT_TRUE(GameSkillEmitterActData::TryGather(grouped, 0, rows));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->key, 2);
  EXPECT_EQ(rows[1]->key, 3);
  // Group 200 has no fire row: the gathering fails as a whole.
  EXPECT_FALSE(GameSkillEmitterActData::TryGather(grouped, 1, rows));
  // The list held two rows from the call before. A failed gathering empties it, so no partial or
  // old result is left.
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(GameSkillEmitterActData::Find(200, "fire"), nullptr);

  GameSkillData byKey;
  byKey.skilEmitterKeyArray = std::vector<std::int32_t>{3, 1};
  // By key the attribute plays no part: row 3 is "none" although 1 asks for fire. The rows follow
  // the order of the key array, and one unknown key such as 99 fails the whole call.
  ASSERT_TRUE(GameSkillEmitterActData::TryGather(byKey, 1, rows));
  EXPECT_EQ(rows[0]->key, 3);
  byKey.skilEmitterKeyArray->push_back(99);
  EXPECT_FALSE(GameSkillEmitterActData::TryGather(byKey, 1, rows));
  EXPECT_EQ(GameSkillEmitterActData::Find_Single(100, "fire")->key, 1);
  EXPECT_STREQ(GameSkillEmitterActData::GetAttributeName(5), "dark");
  // A number without an attribute name falls back to "none" instead of reading outside the names.
  EXPECT_STREQ(GameSkillEmitterActData::GetAttributeName(9), "none");
}

TEST_F(SkillRows, UseStatesHpLinesAndDistanceMarks) {
  tables.Add("GameRefSkillUseState", R"([{"key": 1, "death": true}])")
      .Add("GameHpLineData", R"([{"key": 1030005, "hpGaugeLine": 4}])")
      .Add("GameDistanceMarkTypeData", R"([{"index": 7, "areaEffectTemplate": "null"}, {"index": 2}])")
      .Open();
  EXPECT_TRUE(GameRefSkillUseState::Find_Single(1)->death);
  EXPECT_EQ(GameRefSkillUseState::Find(2), nullptr);
  // 1030005 equals 1,000,000 + 3 x 10,000 + 5. The table stores its rows under such numbers, so
  // MakeKey cannot change without the table's keys.
  EXPECT_EQ(GameHpLineData::MakeKey(3, 5), 1030005);
  EXPECT_EQ(GameHpLineData::Find(GameHpLineData::MakeKey(3, 5))->hpGaugeLine, 4);
  EXPECT_EQ(GameHpLineData::Find(GameHpLineData::MakeKey(3, 6)), nullptr);

  GameDistanceMarkTypeData::ReadAll();
  // The second preload must leave the count at two. Both rows are cached although neither sets
  // isPreLoad.
  GameDistanceMarkTypeData::ReadAll();
  ASSERT_EQ(GameDistanceMarkTypeData::GetNumCached(), 2);
  // The argument is a position in the cache, not the row's index member: position 0 holds index 7,
  // the first stored row. Positions outside the cache give null at both ends.
  EXPECT_EQ(GameDistanceMarkTypeData::GetCachedByIndex(0)->index, 7);
  EXPECT_EQ(GameDistanceMarkTypeData::GetCachedByIndex(1)->index, 2);
  EXPECT_EQ(GameDistanceMarkTypeData::GetCachedByIndex(2), nullptr);
  EXPECT_EQ(GameDistanceMarkTypeData::GetCachedByIndex(-1), nullptr);
}

}  // namespace
