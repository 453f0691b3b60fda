// The store's C interface as the client binds it: every function under its
// exact name, the buffer length as wide as the client passes it, and the
// functions that select by an array member, a comparison or a pick.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "data/gamedatastorage/GameDataStorage.h"
#include "data/rows/GameStorageSlotData.h"
#include "data/rows/testing/ContentRowsTestSupport.h"
#include "data/store/GameDB.h"

namespace {

// Passing a function's address lets the compiler deduce its parameter types, so the check needs no
// call and no open store.
template <class R, class... A>
constexpr bool BufferLengthIs64Bit(R (*)(A...)) {
  // Looks at the last parameter only, which is where these functions take the buffer length. A
  // function without parameters would not compile here, because the index 0 - 1 wraps around to a
  // huge number.
  return std::is_same_v<std::tuple_element_t<sizeof...(A) - 1, std::tuple<A...>>, std::int64_t>;
}

// The functions whose buffer length crosses as a 64-bit integer.
static_assert(BufferLengthIs64Bit(&Find_GameStampData));
// A changed width stops the build here. At run time a caller that passes another width would get
// no such notice across a C interface, which carries no parameter types in its names.
static_assert(BufferLengthIs64Bit(&Find_nextLv_GameStampData));
static_assert(BufferLengthIs64Bit(&Find_StepGt_GameStampData));
static_assert(BufferLengthIs64Bit(&Find_ContentsValue01_GameContentsMapData));
static_assert(BufferLengthIs64Bit(&Find_TabSort1Sort2_GamePictorialGroupData));
static_assert(BufferLengthIs64Bit(&Find_GamePictorialMonsterKillData));
static_assert(BufferLengthIs64Bit(&Find_PreNextOnOff_GameQuestData));
static_assert(BufferLengthIs64Bit(&Find_PreNext_GameQuestData));
static_assert(BufferLengthIs64Bit(&Find_TowerTab_GameQuestData));
static_assert(BufferLengthIs64Bit(&Find_GameRecipeRarityRateData));
static_assert(BufferLengthIs64Bit(&Find_RateKeyLv_GameRecipeRarityRateData));
static_assert(BufferLengthIs64Bit(&Find_BaseSkillNum_GameSkillCPControlData));
static_assert(BufferLengthIs64Bit(&Find_BaseSkillLevelNum_GameSkillCPControlLevelData));
static_assert(BufferLengthIs64Bit(&Find_BaseSkillLevel_GameSkillCPControlLevelData));
static_assert(BufferLengthIs64Bit(&Find_ActorGroupKey_GameSkillEmitterActData));
static_assert(BufferLengthIs64Bit(&Find_BaseSkillLevel_GameSkillGuildSpControlLevelData));
// The width cannot be told from the name: this function takes 64 bits, while
// Find_BaseSkillLevel_GameSkillSPControlLevelData does not.
static_assert(BufferLengthIs64Bit(&Find_BaseSkillLevel_GameSkillSPControlData));
static_assert(BufferLengthIs64Bit(&Find_All6_GameSkillSPControlLevelData));
static_assert(BufferLengthIs64Bit(&Find_GameTowerContentsDailyData));
// ... and the others keep a 32-bit one.
static_assert(!BufferLengthIs64Bit(&Find_BaseSkillLevel_GameSkillSPControlLevelData));
static_assert(!BufferLengthIs64Bit(&Find_GameItemData));

// Adds one reused result buffer and a helper that reads an opened query to its end.
class StoreInterface : public contentrows::ContentRowsTest {
 protected:
  // Overwritten by later lookups, so a test must look at a result before it makes the next call.
  std::array<std::uint8_t, 8192> buffer{};
  // Takes the row count returned by a Begin_ function and checks it against the rows really read.
  // GetQueryResult and EndQuery take no handle, so they work on the query that Begin_ opened, and
  // it has to be ended here. A result below 1 ends the loop, so a failure halfway shows up as a
  // count that is too small.
  std::int32_t Rows(std::int32_t opened) {
    std::int32_t n = 0;
    while (GetQueryResult(buffer.data(), static_cast<std::int32_t>(buffer.size())) >= 1) ++n;
    EndQuery();
    EXPECT_EQ(n, opened);
    return n;
  }
};

TEST_F(StoreInterface, ArrayMembersComparisonsAndPicks) {
  tables
      .Add("GameStampData", R"([
          {"stampType": 1, "stampSkill": 7, "stampStep": 1, "nextStepConditionLv": 10},
          {"stampType": 1, "stampSkill": 7, "stampStep": 3, "nextStepConditionLv": 30},
          {"stampType": 1, "stampSkill": 7, "stampStep": 2, "nextStepConditionLv": 20}])")
      .Add("GameStorageSlotData", R"([
          {"id": 1, "dataStoreLoc": 2, "slotCount": 40}, {"id": 2, "dataStoreLoc": 2, "slotCount": 80},
          {"id": 3, "dataStoreLoc": 2, "slotCount": 60}, {"id": 4, "dataStoreLoc": 3, "slotCount": 90}])")
      .Add("GameActionMenuData", R"([{"key": 1, "abilityValue": ["shop", "talk"]}, {"key": 2, "abilityValue": ["talk_2"]}])")
      .Add("GameRankingCategoryData", R"([{"key": 5, "rankKeys": [11, 12]}, {"key": 6, "rankKeys": [13]}])")
      .Add("GameItemEquipSlotData", R"([
          {"slot": 1, "sort": "weapon", "itemtype": "sword", "slot_type": 1},
          {"slot": 2, "sort": "armor", "itemtype": "helm", "slot_type": 2}])")
      .Add("GameSkillSPControlData", R"([
          {"key": "a", "skillBaseKey": 9, "skillLevel": 1, "pointType": "sp"},
          {"key": "b", "skillBaseKey": 9, "skillLevel": 2, "pointType": "gp"},
          {"key": "c", "skillBaseKey": 9, "skillLevel": 3, "pointType": "sp"}])")
      .Add("GameItemData", R"([{"Key": 100}, {"Key": 101}, {"Key": 102}])")
      .Open();
  const std::int64_t stamps = GameDB::Handle(DB_FILE_TYPE::CHAR_DEVELOP_DATA);
  // A handle stands for a store file, not a table: this one serves both the storage slots and the
  // equip slots below.
  const std::int64_t storage = GameDB::Handle(DB_FILE_TYPE::ITEM_STORAGE);
  const std::int64_t menus = GameDB::Handle(DB_FILE_TYPE::ACTION_MENU);
  const std::int64_t ranking = GameDB::Handle(DB_FILE_TYPE::UNION_RANKING);
  const std::int64_t skills = GameDB::Handle(DB_FILE_TYPE::SKILL_DATA);
  const std::int64_t items = GameDB::Handle(DB_FILE_TYPE::ITEM);
  // The same buffer size in both widths, since the functions called below do not agree on the type
  // of the length.
  const auto big = static_cast<std::int64_t>(buffer.size());
  const auto size = static_cast<std::int32_t>(buffer.size());

  // The next step above a step; none above the last.
  ASSERT_GE(Find_StepGt_GameStampData(stamps, 1, 1, 7, buffer.data(), big), 1);
  ASSERT_GE(Find_StepGt_GameStampData(stamps, 1, 2, 7, buffer.data(), big), 1);
  // The arguments are stamp type, step and skill. The steps are stored as 1, 3, 2, so a row exists
  // above 1 and above 2 but none above 3. A result of 0 means that no row was found.
  EXPECT_EQ(Find_StepGt_GameStampData(stamps, 1, 3, 7, buffer.data(), big), 0);
  EXPECT_EQ(Find_StepGt_GameStampData(stamps, 2, 0, 7, buffer.data(), big), 0);

  // The inventory's largest slot count, whatever the row order.
  std::shared_ptr<GameStorageSlotData> slot;
  ASSERT_GE(GetMax_GameStorageSlotData(storage, 2, buffer.data(), size), 1);
  // The call above shows only that a row was found, so the pick is checked through the typed
  // lookup. Location 2 has 40, 80 and 60 slots, which gives 80; the 90 belongs to location 3 and
  // must not win.
  ASSERT_TRUE(GameDB::FindMax(2, slot));
  EXPECT_EQ(slot->slotCount, 80);
  // A location without rows answers 0 and not a row with an empty maximum.
  EXPECT_EQ(GetMax_GameStorageSlotData(storage, 7, buffer.data(), size), 0);

  // One element of an array member selects its row.
  EXPECT_GE(Find_Ablility_GameActionMenuData(menus, "talk", buffer.data(), size), 1);
  // An element has to match as a whole: "tal" is only the beginning of "talk" and finds nothing. A
  // null text also finds nothing.
  EXPECT_EQ(Find_Ablility_GameActionMenuData(menus, "tal", buffer.data(), size), 0);
  EXPECT_EQ(Find_Ablility_GameActionMenuData(menus, nullptr, buffer.data(), size), 0);
  EXPECT_GE(Find_RankKey_GameRankingCategoryData(ranking, 13, buffer.data(), size), 1);
  EXPECT_EQ(Find_RankKey_GameRankingCategoryData(ranking, 14, buffer.data(), size), 0);

  // Equip slots by item type, by slot type and sort, by both.
  EXPECT_GE(Find_GameItemEquipSlotData(storage, "helm", buffer.data(), size), 1);
  EXPECT_GE(Find_SlotTypeSort_GameItemEquipSlotData(storage, 1, "weapon", buffer.data(), size), 1);
  // Slot type 2 and sort "weapon" both occur, but in different rows. Both conditions must hold for
  // the same row.
  EXPECT_EQ(Find_SlotTypeSort_GameItemEquipSlotData(storage, 2, "weapon", buffer.data(), size), 0);
  EXPECT_GE(Find_ItemTypeSlotType_GameItemEquipSlotData(storage, "sword", 1, buffer.data(), size), 1);

  // Counts by base skill and point type; every item row.
  EXPECT_EQ(GetCount_BaseSkillPoint_GameSkillSPControlData(skills, 9, "sp"), 2);
  // Of the three rows of base skill 9, a and c have the point type "sp", which gives the 2 above.
  // An unknown point type counts 0 and is no error.
  EXPECT_EQ(GetCount_BaseSkillPoint_GameSkillSPControlData(skills, 9, "xp"), 0);
  EXPECT_GE(Find_GameSkillSPControlData(skills, "b", buffer.data(), size), 1);
  // Begin_GameItemData opens the query and returns its row count. Rows then reads the items and
  // closes the query before the next lookup.
  Rows(Begin_GameItemData(items));

  // No table file holds tutorial steps.
  EXPECT_EQ(Find_GameTutorialData(items, 1, buffer.data(), size), 0);
}

}  // namespace
