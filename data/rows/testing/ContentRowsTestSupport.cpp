/*
 * Puts the static state of the content, quest and system row classes back to a known start, so
 * that a test sees no rows cached by an earlier one. ContentRowsTest hands ResetContentStatics to
 * RowStaticsTest, which calls it in SetUp and again in TearDown. Containers are emptied, single
 * shared rows are swapped for default ones, and flags, keys and callbacks get their start values.
 * A row class that gains a static cache needs a line here, or its contents leak from test to test.
 */
#include "data/rows/testing/ContentRowsTestSupport.h"

#include "data/rows/GameCheatData.h"
#include "data/rows/GameCheatItemList.h"
#include "data/rows/GameHotKey.h"
#include "data/rows/JsonQuestDataList.h"
#include "data/rows/QuestDataLoad.h"
#include "data/store/LanguageType.h"
#include "data/strings/GameStringData.h"
#include "data/strings/GameStringData_Eng.h"
#include "data/strings/GameStringData_Kor.h"
#include "data/tables/GameChallengeFactorData.h"
#include "data/tables/GameCharClothesData.h"
#include "data/tables/GameCollectionCategoryData.h"
#include "data/tables/GameCollectionKeyData.h"
#include "data/tables/GameCollectionListData.h"
#include "data/tables/GameCollectionSortData.h"
#include "data/tables/GameContentsMapData.h"
#include "data/tables/GameDeathPenalty.h"
#include "data/tables/GameDimensionData.h"
#include "data/tables/GameDungeonListData.h"
#include "data/tables/GameFxMaterialData.h"
#include "data/tables/GameGuildAttendanceData.h"
#include "data/tables/GameGuildLevelData.h"
#include "data/tables/GameHousingHighData.h"
#include "data/tables/GameHousingLevelData.h"
#include "data/tables/GameHousingSizeData.h"
#include "data/tables/GameInfluencerData.h"
#include "data/tables/GameInstantGroupData.h"
#include "data/tables/GameInstantPageGroupData.h"
#include "data/tables/GameInstantSummonConditionData.h"
#include "data/tables/GameInstantTableData.h"
#include "data/tables/GameLoadingScreenData.h"
#include "data/tables/GameMissionInfo.h"
#include "data/tables/GameModelEffectData.h"
#include "data/tables/GameNatureData.h"
#include "data/tables/GamePartyBoardData.h"
#include "data/tables/GamePictorialFilterData.h"
#include "data/tables/GamePictorialGroupData.h"
#include "data/tables/GamePictorialMonsterKillData.h"
#include "data/tables/GamePictorialMonsterMaxFloorData.h"
#include "data/tables/GamePlacementCostTypeData.h"
#include "data/tables/GamePvpData.h"
#include "data/tables/GamePvpTypeData.h"
#include "data/tables/GameQuestData.h"
#include "data/tables/GameQuestField.h"
#include "data/tables/GameQuestSeasonPassData.h"
#include "data/tables/GameQuickMenuData.h"
#include "data/tables/GameRankingCategoryData.h"
#include "data/tables/GameRankingKeyData.h"
#include "data/tables/GameStadiumData.h"
#include "data/tables/GameStageData.h"
#include "data/tables/GameStatGroupData.h"
#include "data/tables/GameStateViewData.h"
#include "data/tables/GameStructureData.h"
#include "data/tables/GameSystemGameMachineData.h"
#include "data/tables/GameSystemValueData.h"
#include "data/tables/GameTowerContentsDailyData.h"
#include "data/tables/GameTowerStageData.h"
#include "data/tables/GameTutorialData.h"
#include "data/tables/GameUIModelCamera.h"
#include "data/tables/GameWayPointData.h"
#include "data/tables/GameWeatherSeasonSetData.h"
#include "data/tables/GameWebViewUrlData.h"
#include "data/tables/GameWorldmapInfoData.h"
#include "data/tables/SceneObjectFilterData.h"

namespace contentrows {

namespace {

// Swaps in a new default row instead of setting the pointer to null, so code that reads through it
// straight after a reset still finds an object. The old row isn't changed: whoever holds another
// shared_ptr to it keeps the old values.
template <class Row>
void Blank(std::shared_ptr<Row>& single) {
  single = std::make_shared<Row>();
}

}  // namespace

// The statements touch separate statics, so their order carries no meaning. What counts is that a
// class with several statics has all of them reset, as a half-cleared class could answer from
// whatever is left.
void ResetContentStatics() {
  Blank(GameSystemValueData::SingleData);
  Blank(GameSystemGameMachineData::SingleData);
  // Reset to null, not to an empty object as with Blank.
  GameContentsMapData::Keys.reset();
  Blank(GameStageData::SingleData);
  GameWorldmapInfoData::Clear();
  GameWayPointData::Clear();
  // The list and the dictionary are separate containers, so both are emptied; otherwise rows of an
  // earlier test could still be found through the other one.
  GameDimensionData::CachesList.Clear();
  GameDimensionData::CachesDic.clear();
  Blank(GameCharClothesData::SingleData);
  GameInstantPageGroupData::Clear();
  GameInstantGroupData::Clear();
  Blank(GameInstantTableData::SingleData);
  Blank(GameChallengeFactorData::SingleData);
  Blank(GameInstantSummonConditionData::SingleData);
  Blank(GameTowerStageData::SingleData);
  Blank(GameTowerContentsDailyData::SingleData);
  GameDungeonListData::_cachedData.Clear();
  GameDungeonListData::_dungeonNamesByGroup.clear();
  GamePartyBoardData::Clear();
  GameCollectionCategoryData::Clear();
  GameCollectionSortData::Clear();
  Blank(GameCollectionKeyData::SingleData);
  Blank(GameCollectionListData::SingleData);
  // This flag goes back together with the blank row above. Left at true by one test, it would
  // stand beside a row that no longer holds anything read.
  GameCollectionListData::SingleDataRead = false;
  Blank(GamePictorialGroupData::SingleData);
  GamePictorialFilterData::Clear();
  Blank(GamePictorialMonsterKillData::SingleData);
  GamePictorialMonsterMaxFloorData::Clear();
  GameNatureData::Clear();
  GamePvpTypeData::Clear();
  GameStadiumData::Clear();
  GamePvpData::_ratings.clear();
  Blank(GamePvpData::SingleData);
  GameRankingCategoryData::Clear();
  GameRankingKeyData::Clear();
  GamePlacementCostTypeData::_costData.clear();
  Blank(GameHousingSizeData::SingleData);
  Blank(GameHousingHighData::SingleData);
  Blank(GameHousingLevelData::SingleData);
  // The highest level is a plain number outside the blanked row, so it needs its own reset.
  GameHousingLevelData::_maxLevel = 0;
  GameStructureData::_cachedByKey.clear();
  GameStructureData::_cachedByItemKey.clear();
  GameStructureData::CachedData.Clear();
  SceneObjectFilterData::Clear();
  // Clear() is not relied on for this key. Its start value is -1, not 0.
  SceneObjectFilterData::_bookmarkKey = -1;
  GameGuildLevelData::Cached.Clear();
  GameGuildAttendanceData::Cached.Clear();
  GameGuildAttendanceData::KeyList.clear();
  // Clear(), the single row and the hash set are three separate resets here.
  GameInfluencerData::Clear();
  Blank(GameInfluencerData::SingleData);
  GameInfluencerData::_sponCodeHashSet.clear();
  Blank(GameUIModelCamera::SingleData);
  Blank(GameModelEffectData::SingleData);
  Blank(GameFxMaterialData::SingleData);
  Blank(GameLoadingScreenData::SingleData);
  GameQuickMenuData::Clear();
  Blank(GameDeathPenalty::SingleData);
  GameData<GameCheatItemList>::Clear();
  GameData<GameHotKey>::Clear();
  // Developer tools are a switch, not a cache; a test that turns them on must not leave them on
  // for the next.
  GameCheatData::SetDeveloperToolsEnabled(false);
  GameTutorialData::_dicTestTutorialData.clear();
  GameTutorialData::_keyOrder.clear();
  GameQuestData::POOLS.Clear();
  Blank(GameQuestData::SingleData);
  GameMissionInfo::SingleData.clear();
  Blank(GameQuestField::SingleData);
  Blank(GameQuestSeasonPassData::SingleData);
  QuestDataLoad::QuestParameters = JsonQuestDataList();
  // Finds no text resource under any name, so a test that needs one installs its own loader after
  // SetUp; TearDown puts this one back.
  QuestDataLoad::LoadTextResource = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
  Blank(GameWeatherSeasonSetData::SingleData);
  Blank(GameWebViewUrlData::SingleData);
  // The language is looked up when the callback runs, not when it is installed. A test that calls
  // UseEnglishTexts later therefore gets ENG here, and the assignment to _currentLanguage below
  // may follow this line.
  GameWebViewUrlData::CurrentLanguageType = [] { return GameStringData::_currentLanguage; };
  GameStatGroupData::Clear();
  Blank(GameStateViewData::SingleData);
  // UseEnglishTexts changes this to ENG, so it is put back along with the cached string rows
  // below; otherwise the next test would start in English.
  GameStringData::_currentLanguage = LanguageType::MAX;
  GameStringData_Eng::CachedData.clear();
  GameStringData_Kor::CachedData.clear();
}

ContentRowsTest::ContentRowsTest() : RowStaticsTest(&ResetContentStatics) {}

}  // namespace contentrows
