// The lookup kinds of the content, quest and system rows, shown on every
// class that has them: new rows, shared rows, rows read into the caller's
// row, and stored rows with fewer or more members than the class.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/rows/testing/ContentRowsTestSupport.h"
#include "data/store/GameDB.h"
#include "data/store/RecordError.h"
#include "data/tables/GameActionCenterData.h"
#include "data/tables/GameActionMenuData.h"
#include "data/tables/GameCameraContentSet.h"
#include "data/tables/GameCameraPreset.h"
#include "data/tables/GameChallengeFactorData.h"
#include "data/tables/GameCharClothesData.h"
#include "data/tables/GameCollectionKeyData.h"
#include "data/tables/GameContentsGuideData.h"
#include "data/tables/GameContentsMapData.h"
#include "data/tables/GameCutSceneEventData.h"
#include "data/tables/GameDeathPenalty.h"
#include "data/tables/GameFxMaterialData.h"
#include "data/tables/GameGuildAbilityGroup.h"
#include "data/tables/GameHousingHighData.h"
#include "data/tables/GameHousingLevelData.h"
#include "data/tables/GameHousingSizeData.h"
#include "data/tables/GameInfluencerData.h"
#include "data/tables/GameInstantSummonConditionData.h"
#include "data/tables/GameInstantTableData.h"
#include "data/tables/GameManualRegistAdjust.h"
#include "data/tables/GameMissionInfo.h"
#include "data/tables/GameModelEffectData.h"
#include "data/tables/GamePictorialGroupData.h"
#include "data/tables/GamePictorialItemRegistRarityData.h"
#include "data/tables/GamePvpData.h"
#include "data/tables/GameQuestData.h"
#include "data/tables/GameQuestField.h"
#include "data/tables/GameQuestSeasonPassData.h"
#include "data/tables/GameStageData.h"
#include "data/tables/GameStateViewData.h"
#include "data/tables/GameSystemGameMachineData.h"
#include "data/tables/GameSystemValueData.h"
#include "data/tables/GameTowerContentsDailyData.h"
#include "data/tables/GameTowerStageData.h"
#include "data/tables/GameUIModelCamera.h"
#include "data/tables/GameWeatherSeasonSetData.h"
#include "data/tables/MirelCheatData.h"

namespace {

using contentrows::ContentRowsTest;
using contentrows::RawRow;
using Lookup = std::function<std::shared_ptr<RowBase>(int)>;

// Adds nothing to its base; it gives these tests a suite name of their own, while the inherited
// SetUp and TearDown still reset the row classes' static state around each test.
class ContentRowsPattern : public ContentRowsTest {};

// Reads a member by name as text, so rows of different classes can be compared through RowBase. A
// null row, or a member that gives no text, is recorded as a failure and returns an empty string;
// the null check comes first in the condition, so a null row is not dereferenced.
std::string Member(const std::shared_ptr<RowBase>& row, const char* name) {
  std::string text;
  EXPECT_TRUE(row && row->TryGetMemberText(name, text)) << name;
  return text;
}

// "k1", "k2" for 1 and 2; a key no row has for anything else.
NullableString Key(int i) { return NullableString(i <= 2 ? "k" + std::to_string(i) : "missing"); }

// One class: its table with rows 1 and 2, its lookups by row number (99 for
// a missing row) and a member that tells the rows apart.
struct Case {
  // The name under which the fixture table is added; it also labels failures through SCOPED_TRACE.
  const char* table;
  // A JSON array with two rows, each holding the members that the lookups match on and the one
  // named in member.
  const char* rows;
  // Returns a separate object on each call. Null when the case has no such lookup, and the test
  // then skips this half of its checks.
  Lookup findNew;
  // Returns one object that a later hit overwrites. Null, like findNew, when the case leaves it
  // out.
  Lookup findShared;
  // Has to read differently in rows 1 and 2, because a change in its text is how the test sees
  // that another row was loaded.
  const char* member;
};

// Builds the table of cases. Each lambda turns a row number into the arguments its class wants:
// the number itself, Key(i) for text keys, or a fixed first argument plus the number. Number 99
// must match nothing, which holds because the rows stop at 2 and Key(99) is "missing".
std::vector<Case> Cases() {
  // The number does not have to be the row's own key. GameTowerStageData looks up 7 with floor i,
  // so both rows share key 7 and differ by floor; GamePvpData is asked for 1 and 2 while its keys
  // are 10 and 20, and the cut scene rows are matched on cutSceneName, not on "x" and "y".
  // GameStateViewData uses stat for new rows and key for the shared one, so its rows carry the
  // number in both members.
  return {
      {"GameSystemValueData", R"([{"id": 1, "keyString": "k1", "value": 10}, {"id": 2, "keyString": "k2", "value": 20}])",
       [](int i) { return GameSystemValueData::GetById(i); }, nullptr, "value"},
      {"GameSystemGameMachineData", R"([{"key": 1, "maxbet": 10}, {"key": 2, "maxbet": 20}])", nullptr,
       [](int i) { return GameSystemGameMachineData::Find_Single(i); }, "maxbet"},
      {"GameContentsMapData", R"([{"key": 1, "contentsType": "a"}, {"key": 2, "contentsType": "b"}])",
       [](int i) { return GameContentsMapData::FindContentMapByKey(i); }, nullptr, "contentsType"},
      {"GameContentsGuideData", R"([{"key": 1, "icon": "a"}, {"key": 2, "icon": "b"}])",
       [](int i) { return GameContentsGuideData::Find(i); }, nullptr, "icon"},
      {"GameQuestData", R"([{"quest_id": "k1", "quest_title": "a"}, {"quest_id": "k2", "quest_title": "b"}])",
       [](int i) { return GameQuestData::Find(Key(i)); }, [](int i) { return GameQuestData::Find_Single(Key(i)); },
       "quest_title"},
      {"GameMissionInfo", R"([{"quest_id": "k1", "count": 1}, {"quest_id": "k2", "count": 2}])",
       [](int i) { return GameMissionInfo::Find(Key(i)); }, nullptr, "count"},
      {"GameQuestField", R"([{"quest_subTab": 1, "quest_Tab": "main"}, {"quest_subTab": 2, "quest_Tab": "sub"}])",
       [](int i) { return GameQuestField::Find(i); }, [](int i) { return GameQuestField::Find_Single(i); },
       "quest_Tab"},
      {"GameQuestSeasonPassData", R"([{"quest_id": "k1", "quest_order": 1}, {"quest_id": "k2", "quest_order": 2}])",
       [](int i) { return GameQuestSeasonPassData::Find(Key(i)); },
       [](int i) { return GameQuestSeasonPassData::Find_Single(Key(i)); }, "quest_order"},
      {"GameStageData", R"([{"stageKey": "k1", "summonNum": 1}, {"stageKey": "k2", "summonNum": 2}])", nullptr,
       [](int i) { return GameStageData::GetDataByStageKey(Key(i)); }, "summonNum"},
      {"GameInstantTableData", R"([{"Index": 1, "MapName": "k1"}, {"Index": 2, "MapName": "k2"}])", nullptr,
       [](int i) { return GameInstantTableData::FindSingle(Key(i)); }, "Index"},
      {"GameChallengeFactorData", R"([{"name": "k1", "Reward_Point": 1}, {"name": "k2", "Reward_Point": 2}])",
       [](int i) { return GameChallengeFactorData::Find(Key(i)); },
       [](int i) { return GameChallengeFactorData::FindSingle(Key(i)); }, "Reward_Point"},
      {"GameInstantSummonConditionData", R"([{"key": 1, "desc": "a"}, {"key": 2, "desc": "b"}])",
       [](int i) { return GameInstantSummonConditionData::Find(i); },
       [](int i) { return GameInstantSummonConditionData::FindSingle(i); }, "desc"},
      {"GameTowerStageData", R"([{"primaryKey": 1, "key": 7, "floor": 1}, {"primaryKey": 2, "key": 7, "floor": 2}])",
       [](int i) { return GameTowerStageData::Find(7, i); }, [](int i) { return GameTowerStageData::Find_Single(7, i); },
       "primaryKey"},
      {"GameTowerContentsDailyData",
       R"([{"key": 1, "towerAtkkeyDaily": 3, "rewardLv": 1}, {"key": 2, "towerAtkkeyDaily": 3, "rewardLv": 2}])",
       nullptr, [](int i) { return GameTowerContentsDailyData::Find_Single(3, i); }, "key"},
      {"GameCollectionKeyData", R"([{"key": 1, "sort": "a"}, {"key": 2, "sort": "b"}])", nullptr,
       [](int i) { return GameCollectionKeyData::Find(i); }, "sort"},
      {"GamePictorialGroupData", R"([{"group_key": 1, "tab": "a"}, {"group_key": 2, "tab": "b"}])",
       [](int i) { return GamePictorialGroupData::FindGroupKey(i); },
       [](int i) { return GamePictorialGroupData::FindGroupKey_Single(i); }, "tab"},
      {"GamePvpData", R"([{"key": 10, "pvpType": "pvp_raid", "rank": 1}, {"key": 20, "pvpType": "pvp_raid", "rank": 2}])",
       [](int i) { return GamePvpData::Find(i); }, [](int i) { return GamePvpData::Find_Single(i); }, "key"},
      {"GameHousingSizeData", R"([{"key": 1, "level": 10}, {"key": 2, "level": 20}])", nullptr,
       [](int i) { return GameHousingSizeData::FindSingle(i); }, "level"},
      {"GameHousingHighData", R"([{"key": 1, "level": 10}, {"key": 2, "level": 20}])", nullptr,
       [](int i) { return GameHousingHighData::FindSingle(i); }, "level"},
      {"GameHousingLevelData", R"([{"level": 1, "bp": 10}, {"level": 2, "bp": 20}])",
       [](int i) { return GameHousingLevelData::GetByLevel(i); },
       [](int i) { return GameHousingLevelData::GetByLevel_Single(i); }, "bp"},
      {"GameGuildAbilityGroup", R"([{"uniqueKey": 1, "key_name": "a"}, {"uniqueKey": 2, "key_name": "b"}])",
       [](int i) { return GameGuildAbilityGroup::Find(i); }, nullptr, "key_name"},
      {"GameInfluencerData", R"([{"key": 1, "sponCode": "k1"}, {"key": 2, "sponCode": "k2"}])", nullptr,
       [](int i) { return GameInfluencerData::FindBySponCode(Key(i)); }, "key"},
      {"GameCameraContentSet", R"([{"key": 1, "cameraKeys": [1]}, {"key": 2, "cameraKeys": [2]}])",
       [](int i) { return GameCameraContentSet::Find(i); }, nullptr, "key"},
      {"GameCameraPreset", R"([{"key": 1, "mode": "a"}, {"key": 2, "mode": "b"}])",
       [](int i) { return GameCameraPreset::Find(i); }, nullptr, "mode"},
      {"GameUIModelCamera", R"([{"key": "k1_type0", "camera_fov": 1}, {"key": "k2_type0", "camera_fov": 2}])", nullptr,
       [](int i) { return GameUIModelCamera::Find_Single(Key(i), 0); }, "camera_fov"},
      {"GameCutSceneEventData", R"([{"key": "x", "cutSceneName": "k1", "fadeIn": 1}, {"key": "y", "cutSceneName": "k2", "fadeIn": 2}])",
       [](int i) { return GameCutSceneEventData::Find(Key(i)); }, nullptr, "fadeIn"},
      {"GameModelEffectData", R"([{"key": "k1", "effect_list": ["a"]}, {"key": "k2", "effect_list": ["b", "c"]}])",
       nullptr, [](int i) { return GameModelEffectData::Find(Key(i)); }, "key"},
      {"GameFxMaterialData", R"([{"stringKey": "k1", "recoil": "a"}, {"stringKey": "k2", "recoil": "b"}])",
       [](int i) { return GameFxMaterialData::Find(Key(i)); },
       [](int i) { return GameFxMaterialData::FindSingle(Key(i)); }, "recoil"},
      {"GameCharClothesData", R"([{"primaryKey": "k1", "sword": 1}, {"primaryKey": "k2", "sword": 2}])",
       [](int i) { return GameCharClothesData::Find(Key(i)); },
       [](int i) { return GameCharClothesData::FindSingle(Key(i)); }, "sword"},
      {"GameDeathPenalty", R"([{"Level": 1, "reviveDebuffItemKey": 10}, {"Level": 2, "reviveDebuffItemKey": 20}])",
       [](int i) { return GameDeathPenalty::Find(i); }, [](int i) { return GameDeathPenalty::FindSingle(i); },
       "reviveDebuffItemKey"},
      {"MirelCheatData", R"([{"Key": 1, "jsonText": "a"}, {"Key": 2, "jsonText": "b"}])",
       [](int i) { return MirelCheatData::Find(i); }, nullptr, "jsonText"},
      {"GameWeatherSeasonSetData", R"([{"key": 1, "weatherType": "a"}, {"key": 2, "weatherType": "b"}])", nullptr,
       [](int i) { return GameWeatherSeasonSetData::Find_Single(i); }, "weatherType"},
      {"GameStateViewData", R"([{"key": 1, "stat": "k1"}, {"key": 2, "stat": "k2"}])",
       [](int i) { return GameStateViewData::FindByStat(Key(i)); },
       [](int i) { return GameStateViewData::Find_Single(i); }, "stat"},
  };
}

// Runs both lookup kinds over every case. New rows are told apart by address and by content; the
// shared row must keep its address while its content follows the last hit.
TEST_F(ContentRowsPattern, NewRowsAreFreshAndSharedRowsAreOneObject) {
  const auto cases = Cases();
  // Every table is added before the single Open, so all cases run against one opened set of
  // tables.
  for (const auto& c : cases) tables.Add(c.table, c.rows);
  tables.Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    // An empty std::function tests false, and calling it would throw, so the guard is needed for
    // classes without this lookup.
    if (c.findNew) {
      const auto a = c.findNew(1);
      const auto b = c.findNew(1);
      ASSERT_TRUE(a && b);
      // Compares addresses, not contents. Both pointers are alive at this point, so equal
      // addresses could come from nothing but one shared object.
      EXPECT_NE(a, b);
      // Two separate objects must still carry the same stored row.
      EXPECT_EQ(Member(a, c.member), Member(b, c.member));
      // Guards against a lookup that ignores its argument: for GameSystemValueData, row 2 must
      // read 20 where row 1 read 10.
      EXPECT_NE(Member(c.findNew(2), c.member), Member(a, c.member));
      EXPECT_EQ(c.findNew(99), nullptr);
    }
    if (c.findShared) {
      const auto first = c.findShared(1);
      ASSERT_TRUE(first);
      // The text is copied before the next lookup because that lookup overwrites the very object
      // first points to; reading it later would give row 2's value.
      const std::string firstValue = Member(first, c.member);
      const auto second = c.findShared(2);
      // Equal pointers show that the second hit reused the object.
      EXPECT_EQ(first, second);
      // Read through the old pointer on purpose. For GameSystemGameMachineData, first reads 10
      // after the first lookup and 20 after the second, although first itself was not reassigned.
      EXPECT_NE(Member(first, c.member), firstValue);
      const std::string secondValue = Member(first, c.member);
      // A miss gives null and leaves the shared row as the last hit made it.
      EXPECT_EQ(c.findShared(99), nullptr);
      // Row 2's text has to be there still, so a lookup that blanks the shared row before it knows
      // of a hit would fail here.
      EXPECT_EQ(Member(first, c.member), secondValue);
    }
  }
}

// One class with a caller-row lookup, by row number (99 for a missing row).
struct CallerCase {
  // Table name, rows and member serve as they do in Case.
  const char* table;
  const char* rows;
  // Returns whether the row was found. The pointer goes in and out: it may arrive empty, and it
  // comes back holding whatever row the lookup left in it.
  std::function<bool(int, std::shared_ptr<RowBase>&)> find;
  const char* member;
};

// Wraps a typed caller-row lookup so that all classes fit one signature. A reference to a pointer
// to RowBase cannot bind to a reference to a pointer to Row, so the pointer is cast down, passed
// on and written back. Row must be named at the call, since it cannot be deduced; F is.
template <class Row, class F>
std::function<bool(int, std::shared_ptr<RowBase>&)> Caller(F f) {
  // The lookup is captured by value, so the returned function stays valid after Caller has
  // returned.
  return [f](int i, std::shared_ptr<RowBase>& held) {
    // An empty pointer casts to an empty one, which is how the lookup gets to see a caller without
    // a row. Otherwise the cast shares ownership of the same object, so its address is kept.
    auto row = std::dynamic_pointer_cast<Row>(held);
    const bool found = f(i, row);
    // Written back on a miss too; otherwise the test could not notice a lookup that cleared or
    // replaced the caller's row without finding anything.
    held = row;
    return found;
  };
}

// Takes one held pointer through four steps in order: a miss while empty, a hit that makes the
// row, a hit that refills it, and a miss that must change nothing.
TEST_F(ContentRowsPattern, CallerRowsAreFilledInPlaceOrMadeAndAMissLeavesThem) {
  const std::vector<CallerCase> cases = {
      {"GameInstantTableData", R"([{"Index": 1, "MaxUser": 1}, {"Index": 2, "MaxUser": 2}])",
       Caller<GameInstantTableData>([](int i, GameInstantTableData::Ptr& r) { return GameInstantTableData::Find(i, r); }),
       "MaxUser"},
      {"GamePictorialItemRegistRarityData", R"([{"table_key": 1, "group_key": 1}, {"table_key": 2, "group_key": 2}])",
       Caller<GamePictorialItemRegistRarityData>(
           [](int i, GamePictorialItemRegistRarityData::Ptr& r) { return GamePictorialItemRegistRarityData::Find(i, r); }),
       "group_key"},
      {"GameActionCenterData", R"([{"key": "k1", "icon": "a"}, {"key": "k2", "icon": "b"}])",
       Caller<GameActionCenterData>(
           [](int i, GameActionCenterData::Ptr& r) { return GameActionCenterData::Find(Key(i), r); }),
       "icon"},
      {"GameActionMenuData", R"([{"key": 1, "klass": "a"}, {"key": 2, "klass": "b"}])",
       Caller<GameActionMenuData>([](int i, GameActionMenuData::Ptr& r) { return GameActionMenuData::FindByKey(i, r); }),
       "klass"},
      {"GameManualRegistAdjust", R"([{"key": 1, "adjust_key": "a"}, {"key": 2, "adjust_key": "b"}])",
       Caller<GameManualRegistAdjust>(
           [](int i, GameManualRegistAdjust::Ptr& r) { return GameManualRegistAdjust::Find(i, r); }),
       "adjust_key"},
  };
  for (const auto& c : cases) tables.Add(c.table, c.rows);
  tables.Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    std::shared_ptr<RowBase> held;
    // The miss comes first, while held is empty, to show that a failed lookup does not leave a
    // blank row behind.
    EXPECT_FALSE(c.find(99, held));
    EXPECT_EQ(held, nullptr);
    ASSERT_TRUE(c.find(1, held));
    ASSERT_TRUE(held);
    // A raw address is enough for the later comparisons: held still owns the old object while the
    // lookup runs, so a replacement made then could not get the same address.
    const RowBase* object = held.get();
    const std::string first = Member(held, c.member);
    ASSERT_TRUE(c.find(2, held));
    // Same object as after the first hit, now with row 2's content: GameActionMenuData's klass
    // goes from "a" to "b".
    EXPECT_EQ(held.get(), object);
    EXPECT_NE(Member(held, c.member), first);
    const std::string second = Member(held, c.member);
    EXPECT_FALSE(c.find(99, held));
    EXPECT_EQ(held.get(), object);
    // Neither the pointer nor the content may change on a miss, so both are checked.
    EXPECT_EQ(Member(held, c.member), second);
  }
}

// Stores row 2 with one member and reads it right after a full row 1 into the same object, once
// through a shared row and once through a caller's row. Members absent from the record must be
// reset, not left as they were.
TEST_F(ContentRowsPattern, ShortStoredRowsLeaveTheMissingMembersAtTheirDefaults) {
  // Row 2 holds only its key, as an older table layout would.
  const std::string full = R"({"key": 1, "stat": "hp", "groupID": 3, "stateNameString": "name", "dpRefStatViewKey": [4]})";
  const std::string shortRow = R"({"key": 2})";
  // Row 2's record is first built with all members and then cut to 1. What remains is the first
  // member written, so this relies on key coming first in the class's member order.
  contentrows::WriteRawTable(
      tables.Dir(), "GameStateViewData",
      {{full, {}},
       {shortRow, contentrows::Shortened<GameStateViewData>(contentrows::RecordOf("GameStateViewData", shortRow), 1)}});
  // The same cut for a class whose lookup fills the caller's row.
  contentrows::WriteRawTable(
      tables.Dir(), "GameActionMenuData",
      {{R"({"key": 1, "klass": "npc", "moveAbilityValueStr": "a,b"})", {}},
       {R"({"key": 2})", contentrows::Shortened<GameActionMenuData>(contentrows::RecordOf("GameActionMenuData", R"({"key": 2})"), 1)}});
  tables.Initialize();

  // The shared row held row 1 just before: none of it shows through.
  ASSERT_TRUE(GameStateViewData::Find_Single(1));
  // Must come after the lookup of row 1, which puts "hp", 3 and [4] into the shared row; on a
  // fresh row the checks below would pass even if nothing were reset.
  const auto shared = GameStateViewData::Find_Single(2);
  ASSERT_TRUE(shared);
  // The one member that the short record does hold is still read.
  EXPECT_EQ(shared->key, 2);
  EXPECT_TRUE(shared->stat.IsNull());
  EXPECT_EQ(shared->groupID, 0);
  // False means that no array is held, which differs from an array without elements.
  EXPECT_FALSE(shared->dpRefStatViewKey);

  // Nor does the caller's row's.
  GameActionMenuData::Ptr held;
  ASSERT_TRUE(GameActionMenuData::FindByKey(1, held));
  // Passes the same held again, so "npc" and "a,b" from row 1 would still be there if the read
  // skipped the missing members.
  ASSERT_TRUE(GameActionMenuData::FindByKey(2, held));
  EXPECT_TRUE(held->klass.IsNull());
  EXPECT_TRUE(held->moveAbilityValueStr.IsNull());
}

// A record that claims more members than the class knows is refused with an exception, not read in
// part, and the table stays usable for the next lookup.
TEST_F(ContentRowsPattern, AStoredRowWithMoreMembersThanTheClassFailsTheLookup) {
  const std::string row = R"({"id": 5, "keyString": "five", "value": 5})";
  contentrows::WriteRawTable(tables.Dir(), "GameSystemValueData",
                             {{row, contentrows::Lengthened(contentrows::RecordOf("GameSystemValueData", row))}});
  tables.Initialize();
  EXPECT_THROW(GameSystemValueData::GetById(5), RecordError);
  // The value lookup must throw as well. Returning 0 would make an unreadable row look like a
  // missing one, since 0 is its answer for an id without a row.
  EXPECT_THROW(GameSystemValueData::GetValueById(5), RecordError);
  // The shared row is still a row after the failure.
  ASSERT_TRUE(GameSystemValueData::SingleData);
  // Id 6 is not in the table, so the 0 comes from an ordinary miss and shows that lookups work
  // again after the two throws.
  EXPECT_EQ(GameSystemValueData::GetValueById(6), 0);
}

}  // namespace
