/*
 * Keeps the client's table files open and maps each row class to the handle of the file that holds
 * its rows. Initialize opens one file per DB_FILE_TYPE or, in launcher mode, the single
 * gamedata.db, whose handle is then copied into the slots. Load, IsLoaded and Close go from a
 * class name to its file type and on to the slot in SQL_DB_HANDLES, where 0 means not open.
 * Reading all tables up front is optional and runs once the files are open; Cleanup closes the
 * files first and then, if asked, clears what was read.
 */
#include "data/store/GameDB.h"

#include <filesystem>

#include <fmt/format.h>

#include "data/store/GameDataStorageInterop.h"
#include "data/store/GameDBPreload.h"
#include "data/strings/MirelLanguageSetting.h"
#include "data/tables/GameStringData_Brpt.h"
#include "data/tables/GameStringData_Chn.h"
#include "data/tables/GameStringData_Eng.h"
#include "data/tables/GameStringData_Jpn.h"
#include "data/tables/GameStringData_Kor.h"
#include "data/tables/GameStringData_Twn.h"
#include "data/tables/ScenarioStringData_Brpt.h"
#include "data/tables/ScenarioStringData_Chn.h"
#include "data/tables/ScenarioStringData_Eng.h"
#include "data/tables/ScenarioStringData_Jpn.h"
#include "data/tables/ScenarioStringData_Kor.h"
#include "data/tables/ScenarioStringData_Twn.h"
#include "engine/core/Log.h"
#include "services/ClientCoreFace.h"

namespace {
constexpr const char* kTag = "GameDB";
constexpr const char* kLauncherFile = "gamedata.db";
// MAX serves as the number of file types: it sizes SQL_DB_HANDLES and is the first value IsLoaded
// turns down, so real types must stay below it.
constexpr int kFileCount = static_cast<int>(DB_FILE_TYPE::MAX);
}  // namespace

// Set to true as the last step of Initialize. Its early returns and a throwing read leave it
// false, so a later Initialize tries again, while Cleanup does nothing.
bool GameDB::IsInit = false;
// Both buffers are static, so readers share the same bytes; what must outlive the next read has to
// be copied out.
std::array<std::uint8_t, GameDB::READ_TEMP_BUFFER_LENGTH> GameDB::READ_TEMP_BUFFER{};
std::array<std::uint8_t, GameDB::READ_TEMP_BIG_BUFFER_LENGTH> GameDB::READ_BIG_TEMP_BUFFER{};
// The handle of gamedata.db in launcher mode. Per-file mode leaves it at 0, so comparing a slot
// with it tells a shared handle from a file's own one.
std::int64_t GameDB::SQL_DB_HANDLE = 0;
// Indexed by the DB_FILE_TYPE value; the braces start each slot at 0. In launcher mode many slots
// hold the same handle, so a slot must be compared with SQL_DB_HANDLE before its handle is closed.
std::array<std::int64_t, static_cast<int>(DB_FILE_TYPE::MAX)> GameDB::SQL_DB_HANDLES{};

// The file name of each type, relative to the install folder. Initialize walks this map in
// per-file mode, so files are opened in enum order, not in the order written here. The names are
// used as they stand, including their mixed upper and lower case, which matters on a
// case-sensitive file system. They follow no strict pattern: animatorData.db, analyzeLog.db and
// fusion.db lack the 2 the others end with, so a name can't be derived from its type.
const std::map<DB_FILE_TYPE, std::string> GameDB::DB_FILE_LINK = {
    {DB_FILE_TYPE::ACTION_CENTER, "actionCenter2.db"},
    {DB_FILE_TYPE::ACTION_MENU, "actionMenu2.db"},
    {DB_FILE_TYPE::ACTOR_LV_STAT, "actorLvStat2.db"},
    {DB_FILE_TYPE::ACTORS, "actors2.db"},
    {DB_FILE_TYPE::ACTORS_STATVIEW, "actors_statview2.db"},
    {DB_FILE_TYPE::ANIM_BLEND_LIST, "animationBlendListDB2.db"},
    {DB_FILE_TYPE::ANIMATOR_DATA, "animatorData.db"},
    {DB_FILE_TYPE::ANALYZE_LOG, "analyzeLog.db"},
    {DB_FILE_TYPE::BAN_TEXT, "banTextData2.db"},
    {DB_FILE_TYPE::BATTLE_SYSTEM, "battleSystem2.db"},
    {DB_FILE_TYPE::BUFF_BASE, "buffBase2.db"},
    {DB_FILE_TYPE::CAMERA_SET, "cameraSet2.db"},
    {DB_FILE_TYPE::CAMERA_SHAKE, "cameraShake2.db"},
    {DB_FILE_TYPE::CASH_SHOP, "cashShop2.db"},
    {DB_FILE_TYPE::CASH_SHOP_INAPP, "cashshop_inapp2.db"},
    {DB_FILE_TYPE::CHAR_DEVELOP_DATA, "charDevelopData2.db"},
    {DB_FILE_TYPE::CHEAT_LIST, "CheatList2.db"},
    {DB_FILE_TYPE::COLLECTION_DATA, "collectionData2.db"},
    {DB_FILE_TYPE::CONTENTS_MAP, "contentsMap2.db"},
    {DB_FILE_TYPE::CUT_SCENE_EVENT_DATA, "cutSceneEventData2.db"},
    {DB_FILE_TYPE::DIMENSION_DATA, "dimensionData2.db"},
    {DB_FILE_TYPE::EMOTION_DATA, "emotionData2.db"},
    {DB_FILE_TYPE::EXP, "exp2.db"},
    {DB_FILE_TYPE::FIX_REWARD_ITEM, "fixRewardItem2.db"},
    {DB_FILE_TYPE::FX_MATERIAL, "fxMaterial2.db"},
    {DB_FILE_TYPE::FUSION_DATA, "fusion.db"},
    {DB_FILE_TYPE::GUILD, "guild2.db"},
    {DB_FILE_TYPE::HOUSING, "housing2.db"},
    {DB_FILE_TYPE::INSTANT_DUNGEON, "InstantDungeon2.db"},
    {DB_FILE_TYPE::ITEM, "item2.db"},
    {DB_FILE_TYPE::ITEM_DROP_INFO, "itemDropInfo2.db"},
    {DB_FILE_TYPE::ITEM_STORAGE, "itemStorage2.db"},
    {DB_FILE_TYPE::ITEM_EXCHANGE, "itemExchange2.db"},
    {DB_FILE_TYPE::LANGUAGE, "language2.db"},
    {DB_FILE_TYPE::LOADING_SCREEN, "loadingScreen2.db"},
    {DB_FILE_TYPE::MENU, "menu2.db"},
    {DB_FILE_TYPE::NPC_FREETALK_DATA, "npcfreetalkdata2.db"},
    {DB_FILE_TYPE::NPC_SCENE, "NpcScene2.db"},
    {DB_FILE_TYPE::PARTY_BOARD, "partyboard2.db"},
    {DB_FILE_TYPE::PICTORIAL_DATA, "pictorialData2.db"},
    {DB_FILE_TYPE::PK_DATA, "pkData2.db"},
    {DB_FILE_TYPE::PRE_LOAD_EFFECT, "preLoadEffect2.db"},
    {DB_FILE_TYPE::PRIVATE_STORE, "privateStore2.db"},
    {DB_FILE_TYPE::PVP_DATA, "pvpData2.db"},
    {DB_FILE_TYPE::QUEST, "quest2.db"},
    {DB_FILE_TYPE::QUEST_MISSION_ICON_DATA, "questMissionIcontData2.db"},
    {DB_FILE_TYPE::RANKING_SYSTEM, "rankingSystem2.db"},
    {DB_FILE_TYPE::UNION_RANKING, "unionRanking2.db"},
    {DB_FILE_TYPE::RECIPE_DATA, "recipeData2.db"},
    {DB_FILE_TYPE::SCENARIO_STRING, "scenarioString2.db"},
    {DB_FILE_TYPE::SEASON_PASS, "seasonPass2.db"},
    {DB_FILE_TYPE::SET_EFFECT, "SetEffect2.db"},
    {DB_FILE_TYPE::SHOP, "shop2.db"},
    {DB_FILE_TYPE::SKILL_DATA, "skillData2.db"},
    {DB_FILE_TYPE::SM_STONE, "smStone2.db"},
    {DB_FILE_TYPE::STRING_DATA, "stringData2.db"},
    {DB_FILE_TYPE::SYSTEM_GAMEMACHINE, "systemGameMachine2.db"},
    {DB_FILE_TYPE::SYSTEM_VALUE, "systemValue2.db"},
    {DB_FILE_TYPE::TOWER_CONTENTS_DATA, "towerContentsData2.db"},
    {DB_FILE_TYPE::TOWER_DATA, "towerData2.db"},
    {DB_FILE_TYPE::UI_OBJECT_CAMERA, "uiObjectCamera2.db"},
    {DB_FILE_TYPE::UI_RESOURCE_BAR, "uiResourceBar2.db"},
    {DB_FILE_TYPE::WEATHER_DATA, "weatherData2.db"},
    {DB_FILE_TYPE::WEBVIEW_URL, "webView_url2.db"},
    {DB_FILE_TYPE::WORLDMAP, "worldmap2.db"},
    {DB_FILE_TYPE::INFLUENCER_DATA, "influencer2.db"},
};

// The file type that holds each row class. Several classes may share a file: GameDeathPenalty and
// GameFoodExpData both lead to EXP and so to exp2.db. Related names may also part ways, as
// GameRankingKeyData is in RANKING_SYSTEM but GameRankingCategoryData in UNION_RANKING. For a
// class without an entry, Load and IsLoaded return false and Close does nothing. std::less<> lets
// find take a string_view without building a std::string first.
const std::map<std::string, DB_FILE_TYPE, std::less<>> GameDB::MEMPACK_DB_HANDLE_LINK = {
    {"GameActionCenterData", DB_FILE_TYPE::ACTION_CENTER},
    {"GameActionMenuData", DB_FILE_TYPE::ACTION_MENU},
    {"GameActorLvStatData", DB_FILE_TYPE::ACTOR_LV_STAT},
    {"GameActorData", DB_FILE_TYPE::ACTORS},
    {"GameActorGroupID", DB_FILE_TYPE::ACTORS},
    {"GameFaceType", DB_FILE_TYPE::ACTORS},
    {"GameHitActTypeData", DB_FILE_TYPE::ACTORS},
    {"GameNpcType", DB_FILE_TYPE::ACTORS},
    {"GameStateViewData", DB_FILE_TYPE::ACTORS_STATVIEW},
    {"GameStatGroupData", DB_FILE_TYPE::ACTORS_STATVIEW},
    {"GameAnimationBlendListDB", DB_FILE_TYPE::ANIM_BLEND_LIST},
    {"GameAnimatorData", DB_FILE_TYPE::ANIMATOR_DATA},
    {"GameManualRegistAdjust", DB_FILE_TYPE::ANALYZE_LOG},
    {"GameAutoRegistAdjust", DB_FILE_TYPE::ANALYZE_LOG},
    {"GameBanTextData", DB_FILE_TYPE::BAN_TEXT},
    {"GameElementData", DB_FILE_TYPE::BATTLE_SYSTEM},
    {"GameHpGaugeStepData", DB_FILE_TYPE::BATTLE_SYSTEM},
    {"GameAffectorModulesData", DB_FILE_TYPE::BUFF_BASE},
    {"GamebuffActData", DB_FILE_TYPE::BUFF_BASE},
    {"GameBuffData", DB_FILE_TYPE::BUFF_BASE},
    {"GameBuffTypeData", DB_FILE_TYPE::BUFF_BASE},
    {"GameCameraContentSet", DB_FILE_TYPE::CAMERA_SET},
    {"GameCameraPreset", DB_FILE_TYPE::CAMERA_SET},
    {"GameCameraShakeData", DB_FILE_TYPE::CAMERA_SHAKE},
    {"GameBannerData", DB_FILE_TYPE::CASH_SHOP},
    {"GameCosmeticGroupData", DB_FILE_TYPE::CASH_SHOP},
    {"GameCashCategoryData", DB_FILE_TYPE::CASH_SHOP},
    {"GameCashShopUITabKeyData", DB_FILE_TYPE::CASH_SHOP},
    {"GameCashShopData", DB_FILE_TYPE::CASH_SHOP},
    {"GameCashShopPageItemData", DB_FILE_TYPE::CASH_SHOP},
    {"GameCashShopProductKeyData", DB_FILE_TYPE::CASH_SHOP},
    {"GameCashShopRewardGroupData", DB_FILE_TYPE::CASH_SHOP},
    {"GameDailyFreePopupData", DB_FILE_TYPE::CASH_SHOP},
    {"GameCashShopInAppCurrencyData", DB_FILE_TYPE::CASH_SHOP_INAPP},
    {"GameCashShopInAppProductData", DB_FILE_TYPE::CASH_SHOP_INAPP},
    {"GameConstellationData", DB_FILE_TYPE::CHAR_DEVELOP_DATA},
    {"GameStampData", DB_FILE_TYPE::CHAR_DEVELOP_DATA},
    {"GameStampTypeData", DB_FILE_TYPE::CHAR_DEVELOP_DATA},
    {"MirelCheatData", DB_FILE_TYPE::CHEAT_LIST},
    {"GameCollectionCategoryData", DB_FILE_TYPE::COLLECTION_DATA},
    {"GameCollectionFilterStatData", DB_FILE_TYPE::COLLECTION_DATA},
    {"GameCollectionKeyData", DB_FILE_TYPE::COLLECTION_DATA},
    {"GameCollectionListData", DB_FILE_TYPE::COLLECTION_DATA},
    {"GameCollectionSortData", DB_FILE_TYPE::COLLECTION_DATA},
    {"GameContentsGuideData", DB_FILE_TYPE::CONTENTS_MAP},
    {"GameContentsMapData", DB_FILE_TYPE::CONTENTS_MAP},
    {"GameCutSceneEventData", DB_FILE_TYPE::CUT_SCENE_EVENT_DATA},
    {"GameCharClothesData", DB_FILE_TYPE::DIMENSION_DATA},
    {"GameDimensionData", DB_FILE_TYPE::DIMENSION_DATA},
    {"GameNationInfoData", DB_FILE_TYPE::DIMENSION_DATA},
    {"GameEmotionData", DB_FILE_TYPE::EMOTION_DATA},
    {"GameEmotionCostumeRandomData", DB_FILE_TYPE::EMOTION_DATA},
    {"GameDeathPenalty", DB_FILE_TYPE::EXP},
    {"GameFoodExpData", DB_FILE_TYPE::EXP},
    {"GamelvUpNeedExpPocketMonData", DB_FILE_TYPE::EXP},
    {"GameStampExpData", DB_FILE_TYPE::EXP},
    {"GameFixRewardItem", DB_FILE_TYPE::FIX_REWARD_ITEM},
    {"GameFxMaterialData", DB_FILE_TYPE::FX_MATERIAL},
    {"GameFusionTabData", DB_FILE_TYPE::FUSION_DATA},
    {"GameFusionData", DB_FILE_TYPE::FUSION_DATA},
    {"GameGuildAbilityGroup", DB_FILE_TYPE::GUILD},
    {"GameGuildAttendanceData", DB_FILE_TYPE::GUILD},
    {"GameGuildEmblemColorData", DB_FILE_TYPE::GUILD},
    {"GameGuildEmblemObjectData", DB_FILE_TYPE::GUILD},
    {"GameGuildLevelData", DB_FILE_TYPE::GUILD},
    {"GameHousingHighData", DB_FILE_TYPE::HOUSING},
    {"GameHousingLevelData", DB_FILE_TYPE::HOUSING},
    {"GameHousingSizeData", DB_FILE_TYPE::HOUSING},
    {"GameHousingThemeData", DB_FILE_TYPE::HOUSING},
    {"SceneObjectFilterData", DB_FILE_TYPE::HOUSING},
    {"GamePlacementCostTypeData", DB_FILE_TYPE::HOUSING},
    {"GameStructureData", DB_FILE_TYPE::HOUSING},
    {"GameChallengeFactorData", DB_FILE_TYPE::INSTANT_DUNGEON},
    {"GameInstantGroupData", DB_FILE_TYPE::INSTANT_DUNGEON},
    {"GameInstantTableData", DB_FILE_TYPE::INSTANT_DUNGEON},
    {"GameInstantPageGroupData", DB_FILE_TYPE::INSTANT_DUNGEON},
    {"GameInstantSummonConditionData", DB_FILE_TYPE::INSTANT_DUNGEON},
    {"GameDyeData", DB_FILE_TYPE::ITEM},
    {"GameEnchantContents", DB_FILE_TYPE::ITEM},
    {"GameItemData", DB_FILE_TYPE::ITEM},
    {"GameItemDropActData", DB_FILE_TYPE::ITEM},
    {"GameItemEnchantData", DB_FILE_TYPE::ITEM},
    {"GameItemSuccessionData", DB_FILE_TYPE::ITEM},
    {"GameItemEnchantSuccessionData", DB_FILE_TYPE::ITEM},
    {"GameRarityData", DB_FILE_TYPE::ITEM},
    {"GameDropGatherData", DB_FILE_TYPE::ITEM_DROP_INFO},
    {"GameDropInstantData", DB_FILE_TYPE::ITEM_DROP_INFO},
    {"GameDropMakeData", DB_FILE_TYPE::ITEM_DROP_INFO},
    {"GameDropMonsterData", DB_FILE_TYPE::ITEM_DROP_INFO},
    {"GameDropShopData", DB_FILE_TYPE::ITEM_DROP_INFO},
    {"GameDropStoreData", DB_FILE_TYPE::ITEM_DROP_INFO},
    {"GameDropTowerData", DB_FILE_TYPE::ITEM_DROP_INFO},
    {"GameItemEquipSlotData", DB_FILE_TYPE::ITEM_STORAGE},
    {"GameItemStorageData", DB_FILE_TYPE::ITEM_STORAGE},
    {"GameStorageSlotData", DB_FILE_TYPE::ITEM_STORAGE},
    {"GameStorageUIData", DB_FILE_TYPE::ITEM_STORAGE},
    {"GameExchangeCategoryData", DB_FILE_TYPE::ITEM_EXCHANGE},
    {"GameExchangeMainFilterData", DB_FILE_TYPE::ITEM_EXCHANGE},
    {"GameExchangeSubFilterData", DB_FILE_TYPE::ITEM_EXCHANGE},
    {"GameExchangeItemData", DB_FILE_TYPE::ITEM_EXCHANGE},
    {"GameLanguageAppData", DB_FILE_TYPE::LANGUAGE},
    {"GameLanguageData", DB_FILE_TYPE::LANGUAGE},
    {"GameLoadingScreenData", DB_FILE_TYPE::LOADING_SCREEN},
    {"GameQuickMenuData", DB_FILE_TYPE::MENU},
    {"GameNPCFreeTalkData", DB_FILE_TYPE::NPC_FREETALK_DATA},
    {"NPCSceneData", DB_FILE_TYPE::NPC_SCENE},
    {"GameDungeonListData", DB_FILE_TYPE::PARTY_BOARD},
    {"GamePartyBoardData", DB_FILE_TYPE::PARTY_BOARD},
    {"GamePictorialFilterData", DB_FILE_TYPE::PICTORIAL_DATA},
    {"GamePictorialGroupData", DB_FILE_TYPE::PICTORIAL_DATA},
    {"GamePictorialMonsterKillData", DB_FILE_TYPE::PICTORIAL_DATA},
    {"GamePictorialMonsterMaxFloorData", DB_FILE_TYPE::PICTORIAL_DATA},
    {"GamePictorialItemRegistRarityData", DB_FILE_TYPE::PICTORIAL_DATA},
    {"GameNatureData", DB_FILE_TYPE::PK_DATA},
    {"GameModelEffectData", DB_FILE_TYPE::PRE_LOAD_EFFECT},
    {"GamePrivateStoreData", DB_FILE_TYPE::PRIVATE_STORE},
    {"GamePvpData", DB_FILE_TYPE::PVP_DATA},
    {"GameStadiumData", DB_FILE_TYPE::PVP_DATA},
    {"GameMissionInfo", DB_FILE_TYPE::QUEST},
    {"GameQuestData", DB_FILE_TYPE::QUEST},
    {"GameQuestField", DB_FILE_TYPE::QUEST},
    {"GameQuestSeasonPassData", DB_FILE_TYPE::QUEST},
    {"GameQuestMissionIconData", DB_FILE_TYPE::QUEST_MISSION_ICON_DATA},
    {"GameRankingKeyData", DB_FILE_TYPE::RANKING_SYSTEM},
    {"GameRankingCategoryData", DB_FILE_TYPE::UNION_RANKING},
    {"GameRecipeData", DB_FILE_TYPE::RECIPE_DATA},
    {"GameRecipeRarityRateData", DB_FILE_TYPE::RECIPE_DATA},
    {"ScenarioStringData_Brpt", DB_FILE_TYPE::SCENARIO_STRING},
    {"ScenarioStringData_Chn", DB_FILE_TYPE::SCENARIO_STRING},
    {"ScenarioStringData_Eng", DB_FILE_TYPE::SCENARIO_STRING},
    {"ScenarioStringData_Jpn", DB_FILE_TYPE::SCENARIO_STRING},
    {"ScenarioStringData_Kor", DB_FILE_TYPE::SCENARIO_STRING},
    {"ScenarioStringData_Twn", DB_FILE_TYPE::SCENARIO_STRING},
    {"GameSeasonPassCategoryData", DB_FILE_TYPE::SEASON_PASS},
    {"GameSeasonPassExpData", DB_FILE_TYPE::SEASON_PASS},
    {"GameSeasonPassLevelData", DB_FILE_TYPE::SEASON_PASS},
    {"GameEquipSetEffect", DB_FILE_TYPE::SET_EFFECT},
    {"GameShopCompositionData", DB_FILE_TYPE::SHOP},
    {"GameShopConditionData", DB_FILE_TYPE::SHOP},
    {"GameShopItemData", DB_FILE_TYPE::SHOP},
    {"GameDeathPhysicsData", DB_FILE_TYPE::SKILL_DATA},
    {"GameDistanceMarkTypeData", DB_FILE_TYPE::SKILL_DATA},
    {"GamePMSControlData", DB_FILE_TYPE::SKILL_DATA},
    {"GamePMSControllLvData", DB_FILE_TYPE::SKILL_DATA},
    {"GameRefSkillUseState", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillActData", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillAEControlData", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillAEControlLevelData", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillCPControlData", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillCPControlLevelData", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillData", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillEmitterActData", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillGuildSpControlLevelData", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillKlass", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillLineActData", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillSPControlData", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillSPControlLevelData", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillSPControlLvOrb", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillSPControlOrb", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillStampControlData", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillStampControlLevelData", DB_FILE_TYPE::SKILL_DATA},
    {"GameSkillWeaponType", DB_FILE_TYPE::SKILL_DATA},
    {"GameItemSwitch", DB_FILE_TYPE::SM_STONE},
    {"GameSmQuestContents", DB_FILE_TYPE::SM_STONE},
    {"GameSmRankData", DB_FILE_TYPE::SM_STONE},
    {"GameSmReviveData", DB_FILE_TYPE::SM_STONE},
    {"GameSmStoneData", DB_FILE_TYPE::SM_STONE},
    {"GameSmStoneSkinData", DB_FILE_TYPE::SM_STONE},
    {"GameStringData_Brpt", DB_FILE_TYPE::STRING_DATA},
    {"GameStringData_Chn", DB_FILE_TYPE::STRING_DATA},
    {"GameStringData_Eng", DB_FILE_TYPE::STRING_DATA},
    {"GameStringData_Jpn", DB_FILE_TYPE::STRING_DATA},
    {"GameStringData_Kor", DB_FILE_TYPE::STRING_DATA},
    {"GameStringData_Twn", DB_FILE_TYPE::STRING_DATA},
    {"GameStringGroupData", DB_FILE_TYPE::STRING_DATA},
    {"GameStringTooltipData", DB_FILE_TYPE::STRING_DATA},
    {"GameStringTooltipNumTypeData", DB_FILE_TYPE::STRING_DATA},
    {"GameSystemGameMachineData", DB_FILE_TYPE::SYSTEM_GAMEMACHINE},
    {"GameSystemValueData", DB_FILE_TYPE::SYSTEM_VALUE},
    {"GameTowerContentsDailyData", DB_FILE_TYPE::TOWER_CONTENTS_DATA},
    {"GameTowerStageData", DB_FILE_TYPE::TOWER_DATA},
    {"GameUIModelCamera", DB_FILE_TYPE::UI_OBJECT_CAMERA},
    {"GameUIResourceBar_buyBtn_LinkData", DB_FILE_TYPE::UI_RESOURCE_BAR},
    {"GameUIResourceBarHUDDisplayData", DB_FILE_TYPE::UI_RESOURCE_BAR},
    {"GameUIResourceBarHUDListData", DB_FILE_TYPE::UI_RESOURCE_BAR},
    {"GameUIResourceBarSleepModeData", DB_FILE_TYPE::UI_RESOURCE_BAR},
    {"GameUIResourceBarData", DB_FILE_TYPE::UI_RESOURCE_BAR},
    {"GameWeatherEffectSetData", DB_FILE_TYPE::WEATHER_DATA},
    {"GameWeatherSeasonSetData", DB_FILE_TYPE::WEATHER_DATA},
    {"GameWebViewUrlData", DB_FILE_TYPE::WEBVIEW_URL},
    {"GameStageData", DB_FILE_TYPE::WORLDMAP},
    {"GameTeleportData", DB_FILE_TYPE::WORLDMAP},
    {"GameTeleportLocationData", DB_FILE_TYPE::WORLDMAP},
    {"GameWayPointData", DB_FILE_TYPE::WORLDMAP},
    {"GameWorldmapInfoData", DB_FILE_TYPE::WORLDMAP},
    {"GameInfluencerData", DB_FILE_TYPE::INFLUENCER_DATA},
};

// The result rows for the six text languages, first for game strings, then for scenario strings.
// Each pointer starts with a default object instead of null, so it can be followed before any
// query has run. The objects are made during static initialization, before main starts.
std::shared_ptr<GameStringData_Brpt> GameDB::ResultBuffer_Brpt = std::make_shared<GameStringData_Brpt>();
std::shared_ptr<GameStringData_Chn> GameDB::ResultBuffer_Chn = std::make_shared<GameStringData_Chn>();
std::shared_ptr<GameStringData_Eng> GameDB::ResultBuffer_Eng = std::make_shared<GameStringData_Eng>();
std::shared_ptr<GameStringData_Jpn> GameDB::ResultBuffer_Jpn = std::make_shared<GameStringData_Jpn>();
std::shared_ptr<GameStringData_Kor> GameDB::ResultBuffer_Kor = std::make_shared<GameStringData_Kor>();
std::shared_ptr<GameStringData_Twn> GameDB::ResultBuffer_Twn = std::make_shared<GameStringData_Twn>();
std::shared_ptr<ScenarioStringData_Brpt> GameDB::ScenarioStringResult_Brpt = std::make_shared<ScenarioStringData_Brpt>();
std::shared_ptr<ScenarioStringData_Chn> GameDB::ScenarioStringResult_Chn = std::make_shared<ScenarioStringData_Chn>();
std::shared_ptr<ScenarioStringData_Eng> GameDB::ScenarioStringResult_Eng = std::make_shared<ScenarioStringData_Eng>();
std::shared_ptr<ScenarioStringData_Jpn> GameDB::ScenarioStringResult_Jpn = std::make_shared<ScenarioStringData_Jpn>();
std::shared_ptr<ScenarioStringData_Kor> GameDB::ScenarioStringResult_Kor = std::make_shared<ScenarioStringData_Kor>();
std::shared_ptr<ScenarioStringData_Twn> GameDB::ScenarioStringResult_Twn = std::make_shared<ScenarioStringData_Twn>();

// Joins folder and name with one slash: "/data/tables" and "item2.db" give
// "/data/tables/item2.db". The folder is the one Initialize stored, so paths are right only after
// that call.
std::string GameDB::FullPath(const std::string& fileName) { return fmt::format("{0}/{1}", installFolder_, fileName); }

// Takes the folder and the mode from the client core and passes them on. The check for IsInit
// comes first so that a repeated call doesn't ask the client core at all; the other overload makes
// the same check for callers that bring their own folder.
void GameDB::Initialize(bool isReadAll) {
  if (IsInit) return;
  ClientCoreFace& core = ClientCoreFace::Get();
  Initialize(core.InstallAssetBundlePath(), core.isLauncherMode(), isReadAll);
}

// Opens the files, optionally reads all tables, and only then marks the database as ready. A call
// after a successful one returns at once, even with another folder or mode; Cleanup has to come in
// between for these to take effect.
void GameDB::Initialize(const std::string& installFolder, bool launcherMode, bool isReadAll) {
  if (IsInit) return;
  // Both values are kept because later calls need them: Load builds paths from the folder, and
  // Cleanup chooses how to close by the mode.
  installFolder_ = installFolder;
  launcherMode_ = launcherMode;
  engine::Log::Info(kTag, "GameDB.Initialize");
  const std::int32_t init = GameDataStorageInterop::InitializeDataStorages();
  // The storage layer reports success as 1; anything else is logged as the error code, and no file
  // is opened.
  if (init != 1) {
    engine::Log::Error(kTag, "FAILED INIT DB - ERR:{0}", init);
    return;
  }
  engine::Log::Info(kTag, "GameDB.Initialized");

  if (!launcherMode_) {
    // A missing file costs only its own tables. It is logged, its slot stays 0, and the loop goes
    // on, so IsLoaded answers false for its classes and Load may try the file again later.
    for (const auto& [type, fileName] : DB_FILE_LINK) {
      const std::string path = FullPath(fileName);
      if (!std::filesystem::exists(path)) {
        engine::Log::Error(kTag, "FOUND NOT DB FILE : {0}", fileName);
        continue;
      }
      std::int64_t& slot = SQL_DB_HANDLES[static_cast<int>(type)];
      // A slot can already be filled, for example by an earlier Load. Opening the file again would
      // overwrite that handle and leave nothing to close it with, so the existing one is kept.
      if (slot != 0) {
        engine::Log::Error(kTag, "ALREADY CONNECTION EXIST");
        continue;
      }
      slot = GameDataStorageInterop::OpenDataStroage(path.c_str());
    }
  } else {
    const std::string path = FullPath(kLauncherFile);
    // Unlike a missing file in per-file mode, this ends the start-up: the tables all come from
    // this one file, so there is nothing to go on with.
    if (!std::filesystem::exists(path)) {
      engine::Log::Error(kTag, "FOUND NOT DB FILE : {0}", kLauncherFile);
      return;
    }
    // An open shared handle is kept for the same reason as an open slot above, but here the
    // start-up continues with it.
    if (SQL_DB_HANDLE != 0) {
      engine::Log::Error(kTag, "ALREADY CONNECTION EXIST");
    } else {
      SQL_DB_HANDLE = GameDataStorageInterop::OpenDataStroage(path.c_str());
      if (SQL_DB_HANDLE == 0) {
        engine::Log::Error(kTag, "FAILED OPEN GAMDATA_DB");
        return;
      }
    }
    // Copying the one handle into the empty slots lets lookups by file type work the same way in
    // both modes. With a shared handle of 7, each slot that was 0 becomes 7, and Load then finds
    // its slot filled and opens nothing.
    for (std::int64_t& slot : SQL_DB_HANDLES) {
      if (slot == 0) slot = SQL_DB_HANDLE;
    }
    engine::Log::Info(kTag, "GameDB.SETUP_OK");
  }

  engine::Log::Info(kTag, "GameDB.START_READ_ALL_DATA");
  // Runs after the files are open, since the steps read tables. Without it, only the handles are
  // ready when Initialize returns.
  if (isReadAll) {
    try {
      OnReadAll();
    } catch (...) {
      // A table that cannot be decoded stops the start-up; the files opened
      // for it are closed so that a later Initialize starts clean.
      CloseAllAfterFailure();
      // Passed on unchanged, so the caller learns which error stopped the start-up; IsInit is
      // still false at this point.
      throw;
    }
  }
  engine::Log::Info(kTag, "GameDB.END_READ_ALL_DATA");
  engine::Log::Info(kTag, "GameDB.ALL_INITIALIZED_OK");
  // Comes last so that a read that throws never leaves the database marked as ready.
  IsInit = true;
}

// Undoes a start-up whose read threw. Cleanup can't do this, because it returns at once while
// IsInit is false. It handles both modes without asking which one is active, by looking at the
// handles alone.
void GameDB::CloseAllAfterFailure() {
  for (std::int64_t& slot : SQL_DB_HANDLES) {
    // A slot with the shared handle is only zeroed; the handle itself is closed once, below. With
    // slots 7, 7 and 0 and a shared handle of 7, the loop closes nothing and the next block closes
    // 7 a single time. In per-file mode the shared handle is 0, so each open slot is closed here.
    if (slot != 0 && slot != SQL_DB_HANDLE) GameDataStorageInterop::CloseDataStorage(slot);
    slot = 0;
  }
  if (SQL_DB_HANDLE != 0) {
    GameDataStorageInterop::CloseDataStorage(SQL_DB_HANDLE);
    SQL_DB_HANDLE = 0;
  }
  // The exception may have come in the middle of a read, so the query is ended too before the
  // storage layer shuts down.
  GameDataStorageInterop::EndQuery();
  GameDataStorageInterop::CleanupDataStorages();
}

// Closes what Initialize opened and allows it to run again. Clear decides whether the rows read
// into memory go as well; with false they stay after the files are closed. Without a completed
// Initialize this does nothing.
void GameDB::Cleanup(bool Clear) {
  if (!IsInit) return;
  if (launcherMode_) {
    // The slots are just copies of the shared handle, so they are zeroed without a close each, and
    // the handle is closed once.
    SQL_DB_HANDLES.fill(0);
    GameDataStorageInterop::CloseDataStorage(SQL_DB_HANDLE);
    SQL_DB_HANDLE = 0;
  } else {
    for (std::int64_t& slot : SQL_DB_HANDLES) {
      if (slot == 0) continue;
      GameDataStorageInterop::CloseDataStorage(slot);
      slot = 0;
    }
  }
  // The storage layer is shut down only after the handles are closed. The clear steps run later
  // still, so they must not read any table.
  GameDataStorageInterop::CleanupDataStorages();
  if (Clear) OnClearReadAll();
  IsInit = false;
}

// Makes sure the file holding a row class is open, and returns whether it is. It opens the whole
// file, so the other classes in it count as loaded too: after Load("GameSkillData"),
// IsLoaded("GameSkillActData") is also true. No rows are read here. The install folder must have
// been set by Initialize.
bool GameDB::Load(std::string_view rowClass) {
  const auto link = MEMPACK_DB_HANDLE_LINK.find(rowClass);
  if (link == MEMPACK_DB_HANDLE_LINK.end()) return false;
  std::int64_t& slot = SQL_DB_HANDLES[static_cast<int>(link->second)];
  // An open slot is enough, so repeated calls are cheap and don't open the file twice.
  if (slot != 0) return true;
  const auto file = DB_FILE_LINK.find(link->second);
  if (file == DB_FILE_LINK.end()) return false;
  const std::string path = FullPath(file->second);
  if (!std::filesystem::exists(path)) {
    engine::Log::Error(kTag, "FOUND NOT DB FILE : {0}", file->second);
    return false;
  }
  // An open that yields 0 leaves the slot as if never tried, so the next Load makes another
  // attempt.
  slot = GameDataStorageInterop::OpenDataStroage(path.c_str());
  return slot != 0;
}

// Answers for the whole file and not for the rows: true means the file that holds the class is
// open, even if none of its rows were read. An unknown name gives false.
bool GameDB::IsLoaded(std::string_view rowClass) {
  const auto link = MEMPACK_DB_HANDLE_LINK.find(rowClass);
  return link != MEMPACK_DB_HANDLE_LINK.end() && IsLoaded(link->second);
}

// The range check comes before the array access, so MAX or a number cast to the enum gives false
// instead of reading outside the array.
bool GameDB::IsLoaded(DB_FILE_TYPE DbFileType) {
  const int i = static_cast<int>(DbFileType);
  return i >= 0 && i < kFileCount && SQL_DB_HANDLES[i] != 0;
}

// Frees the slot of the file that holds the class. Other classes in that file lose it too: closing
// GameFoodExpData also makes IsLoaded false for GameDeathPenalty, as both are in exp2.db. An
// unknown class or an empty slot is ignored, so calling it twice does no harm.
void GameDB::Close(std::string_view rowClass) {
  const auto link = MEMPACK_DB_HANDLE_LINK.find(rowClass);
  if (link == MEMPACK_DB_HANDLE_LINK.end()) return;
  std::int64_t& slot = SQL_DB_HANDLES[static_cast<int>(link->second)];
  if (slot == 0) return;
  // The launcher's one shared file stays open: closing it here would leave
  // every other slot holding a closed handle. Cleanup closes it.
  if (slot != SQL_DB_HANDLE) GameDataStorageInterop::CloseDataStorage(slot);
  slot = 0;
}

// Runs the preload steps in the order of their list. An exception from a step isn't caught here;
// it ends the loop and reaches Initialize, which closes the files.
void GameDB::OnReadAll() {
  for (const GameDBPreload::Step& step : GameDBPreload::ReadAllSteps()) {
    // A step may be listed without a function, and calling an empty std::function would throw, so
    // it is passed over without a log line.
    if (!step.run) continue;
    step.run();
    // Logged after the step has run, so when the start-up stops, the last such line names the last
    // step that finished, and the failing one comes after it.
    engine::Log::Info(kTag, "GameDB.OnReadAll.{}__OK", step.logName);
  }
}

// The counterpart of OnReadAll, with its own list of steps. Cleanup calls it only when asked to
// drop the rows, and empty steps are skipped as well.
void GameDB::OnClearReadAll() {
  for (const GameDBPreload::Step& step : GameDBPreload::ClearSteps()) {
    if (step.run) step.run();
  }
}

// Lowers all letters and then raises the first: "BRPT" becomes "brpt" and then "Brpt". Null or
// empty text is returned as it came, which also guarantees that text[0] exists below.
NullableString GameDB::CapitalizeFirst(const NullableString& s) {
  if (s.IsNullOrEmpty()) return s;
  std::string text = s.str();
  for (char& ch : text) {
    // Plain ASCII arithmetic, so the result doesn't depend on the locale, and the bytes of
    // non-ASCII characters are left alone.
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  // A first character that is not a letter stays as it is, so "2AB" ends up as "2ab".
  if (text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// Brings the app's language code into the form that the string classes use as a suffix: "ENG"
// becomes "Eng", as in GameStringData_Eng. A missing code is passed through.
NullableString GameDB::ExchangeLanguage() { return CapitalizeFirst(MirelLanguageSetting::_languageApp); }

// Joins names with bare commas, without spaces: "key" and "text" give "key,text". An empty list
// gives an empty string. Names are neither quoted nor escaped, so a comma inside one can't be told
// from a separator.
std::string GameDB::JoinComma(const std::vector<NullableString>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The comma goes before each name but the first, so none is left at the end.
    if (i) out.push_back(',');
    out += names[i].str();
  }
  return out;
}

// Ending the query in the destructor covers each way out of the guarded scope, including an early
// return or an exception thrown while rows are decoded. The guard must therefore live as long as
// the query's results are being read.
GameDB::EndQueryGuard::~EndQueryGuard() { GameDataStorageInterop::EndQuery(); }
