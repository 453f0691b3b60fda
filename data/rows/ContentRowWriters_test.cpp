// The row writers of every content, quest and system row kind: the member
// count and member order that each writes, every member read back by its
// name, both text forms, short and long stored rows, and the exact bytes of
// a few rows.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/TableJson.h"
#include "data/rows/testing/ContentRowsTestSupport.h"
#include "data/store/RecordError.h"
#include "data/store/RecordReader.h"
#include "data/store/RecordWriter.h"
#include "data/tables/GameActionCenterData.h"
#include "data/tables/GameActionMenuData.h"
#include "data/tables/GameAutoRegistAdjust.h"
#include "data/tables/GameCameraContentSet.h"
#include "data/tables/GameCameraPreset.h"
#include "data/tables/GameCameraShakeData.h"
#include "data/tables/GameChallengeFactorData.h"
#include "data/tables/GameCharClothesData.h"
#include "data/tables/GameCollectionCategoryData.h"
#include "data/tables/GameCollectionFilterStatData.h"
#include "data/tables/GameCollectionKeyData.h"
#include "data/tables/GameCollectionListData.h"
#include "data/tables/GameCollectionSortData.h"
#include "data/tables/GameContentsGuideData.h"
#include "data/tables/GameContentsMapData.h"
#include "data/tables/GameCutSceneEventData.h"
#include "data/tables/GameDeathPenalty.h"
#include "data/tables/GameDimensionData.h"
#include "data/tables/GameDungeonListData.h"
#include "data/tables/GameFxMaterialData.h"
#include "data/tables/GameGuildAbilityGroup.h"
#include "data/tables/GameGuildAttendanceData.h"
#include "data/tables/GameGuildEmblemColorData.h"
#include "data/tables/GameGuildEmblemObjectData.h"
#include "data/tables/GameGuildLevelData.h"
#include "data/tables/GameHousingHighData.h"
#include "data/tables/GameHousingLevelData.h"
#include "data/tables/GameHousingSizeData.h"
#include "data/tables/GameHousingThemeData.h"
#include "data/tables/GameInfluencerData.h"
#include "data/tables/GameInstantGroupData.h"
#include "data/tables/GameInstantPageGroupData.h"
#include "data/tables/GameInstantSummonConditionData.h"
#include "data/tables/GameInstantTableData.h"
#include "data/tables/GameLoadingScreenData.h"
#include "data/tables/GameManualRegistAdjust.h"
#include "data/tables/GameMissionInfo.h"
#include "data/tables/GameModelEffectData.h"
#include "data/tables/GameNatureData.h"
#include "data/tables/GamePartyBoardData.h"
#include "data/tables/GamePictorialFilterData.h"
#include "data/tables/GamePictorialGroupData.h"
#include "data/tables/GamePictorialItemRegistRarityData.h"
#include "data/tables/GamePictorialMonsterKillData.h"
#include "data/tables/GamePictorialMonsterMaxFloorData.h"
#include "data/tables/GamePlacementCostTypeData.h"
#include "data/tables/GamePvpData.h"
#include "data/tables/GamePvpTypeData.h"
#include "data/tables/GameQuestData.h"
#include "data/tables/GameQuestField.h"
#include "data/tables/GameQuestMissionIconData.h"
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
#include "data/tables/GameTeleportData.h"
#include "data/tables/GameTeleportLocationData.h"
#include "data/tables/GameTowerContentsDailyData.h"
#include "data/tables/GameTowerStageData.h"
#include "data/tables/GameTutorialData.h"
#include "data/tables/GameUIModelCamera.h"
#include "data/tables/GameWayPointData.h"
#include "data/tables/GameWeatherEffectSetData.h"
#include "data/tables/GameWeatherSeasonSetData.h"
#include "data/tables/GameWebViewUrlData.h"
#include "data/tables/GameWorldmapInfoData.h"
#include "data/tables/MirelCheatData.h"
#include "data/tables/SceneObjectFilterData.h"

namespace {

using contentrows::Bytes;
using nlohmann::json;

struct Member {
  std::string name;
  std::string code;
};

// "key i, name s" -> the members with their kind codes.
std::vector<Member> ParseMembers(std::string_view list) {
  std::vector<Member> out;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(", ", start);
    if (end == std::string_view::npos) end = list.size();
    const std::string_view item = list.substr(start, end - start);
    const std::size_t space = item.rfind(' ');
    out.push_back({std::string(item.substr(0, space)), std::string(item.substr(space + 1))});
    start = end + 2;
  }
  return out;
}

// Members that the row computes: written with their value, read past.
const std::set<std::string> kComputed = {"isRetry", "isDisPlayOn", "RegistableRarityList"};

// A JSON source row that gives every stored member a value of its own.
json SampleRow(const std::vector<Member>& members) {
  json row = json::object();
  int n = 0;
  for (const Member& m : members) {
    ++n;
    if (kComputed.count(m.name)) continue;
    if (m.code == "i") row[m.name] = 1000 + n;
    if (m.code == "l") row[m.name] = 5000000000LL + n;
    if (m.code == "f") row[m.name] = n + 0.5;
    if (m.code == "b") row[m.name] = true;
    if (m.code == "s") row[m.name] = "v" + std::to_string(n);
    if (m.code == "i[]") row[m.name] = json::array({n, -n, 7});
    if (m.code == "b[]") row[m.name] = json::array({true, false});
    if (m.code == "s[]") row[m.name] = json::array({"a" + std::to_string(n), "", nullptr});
  }
  return row;
}

std::size_t TextSize(const json& v, bool utf8) {
  if (v.is_null()) return 4;
  const std::string s = v.get<std::string>();
  if (s.empty()) return 4;
  return utf8 ? 8 + s.size() : 4 + 2 * s.size();  // the samples are ASCII
}

// The record length that the member list and the sample give.
std::size_t ExpectedSize(const std::vector<Member>& members, const json& row, bool utf8) {
  std::size_t size = 1;
  for (const Member& m : members) {
    if (m.name == "RegistableRarityList") {
      size += 4 + 4 * row["rank_slot_array"].size();
      continue;
    }
    if (m.code == "b" && kComputed.count(m.name)) {
      size += 1;
      continue;
    }
    const json& v = row[m.name];
    if (m.code == "i" || m.code == "f") size += 4;
    if (m.code == "l") size += 8;
    if (m.code == "b") size += 1;
    if (m.code == "s") size += TextSize(v, utf8);
    if (m.code == "i[]") size += 4 + 4 * v.size();
    if (m.code == "b[]") size += 4 + v.size();
    if (m.code == "s[]") {
      size += 4;
      for (const auto& e : v) size += TextSize(e, utf8);
    }
  }
  return size;
}

std::string Text(const RowBase& row, const std::string& name) {
  std::string text;
  EXPECT_TRUE(row.TryGetMemberText(name, text)) << name;
  return text;
}

template <class Row>
std::shared_ptr<Row> Decode(const Bytes& bytes) {
  RecordReader reader(bytes.data(), bytes.size());
  std::shared_ptr<Row> row;
  Row::Deserialize(reader, row);
  return row;
}

// What the round trip asks of a row class, reached without its type, so
// that the checks compile once rather than once per class.
struct RowClass {
  int memberCount;
  std::shared_ptr<RowBase> (*fromJson)(const json& source, const char* name);
  Bytes (*toRecord)(const RowBase& row, bool utf8);
  std::shared_ptr<RowBase> (*decode)(const Bytes& bytes);
  // The record with its first `members` members only.
  Bytes (*shortened)(const Bytes& record, int members);
  std::shared_ptr<RowBase> (*blank)();
  // What Serialize writes for no row.
  Bytes (*noRow)();
};

template <class Row>
RowClass ClassOf() {
  return {
      Row::MemberCount,
      [](const json& source, const char* name) -> std::shared_ptr<RowBase> {
        auto row = std::make_shared<Row>();
        tablecodec::FromJson(source, *row, tablecodec::Context(name));
        return row;
      },
      [](const RowBase& row, bool utf8) { return Row::ToRecord(static_cast<const Row&>(row), utf8); },
      [](const Bytes& bytes) -> std::shared_ptr<RowBase> { return Decode<Row>(bytes); },
      [](const Bytes& record, int members) { return contentrows::Shortened<Row>(record, members); },
      []() -> std::shared_ptr<RowBase> { return std::make_shared<Row>(); },
      [] {
        RecordWriter w;
        Row::Serialize(w, nullptr);
        return w.Take();
      },
  };
}

struct KindCase {
  const char* name;
  int members;
  const char* list;
  void (*run)(const KindCase&);
};

void RoundTripOf(const KindCase& k, const RowClass& c) {
  SCOPED_TRACE(k.name);
  const std::vector<Member> members = ParseMembers(k.list);
  ASSERT_EQ(static_cast<int>(members.size()), k.members);
  EXPECT_EQ(c.memberCount, k.members);
  const json source = SampleRow(members);
  const std::shared_ptr<RowBase> rowObject = c.fromJson(source, k.name);
  const RowBase& row = *rowObject;

  for (const bool utf8 : {false, true}) {
    SCOPED_TRACE(utf8 ? "UTF-8 texts" : "UTF-16 texts");
    const Bytes record = c.toRecord(row, utf8);
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record[0], k.members);
    EXPECT_EQ(record.size(), ExpectedSize(members, source, utf8));
    const auto back = c.decode(record);
    ASSERT_TRUE(back);
    EXPECT_EQ(c.toRecord(*back, utf8), record);
    for (const Member& m : members) {
      EXPECT_EQ(Text(*back, m.name), Text(row, m.name)) << m.name;
      if (m.code == "i" && !kComputed.count(m.name)) {
        EXPECT_EQ(Text(*back, m.name), std::to_string(source[m.name].get<int>()));
      }
      if (m.code == "s") {
        EXPECT_EQ(Text(*back, m.name), source[m.name].get<std::string>());
      }
    }
  }

  // A row stored with its first member only: the others read as a blank row's.
  Bytes shortRecord = c.shortened(c.toRecord(row, false), 1);
  const auto shortRow = c.decode(shortRecord);
  ASSERT_TRUE(shortRow);
  const std::shared_ptr<RowBase> blank = c.blank();
  EXPECT_EQ(Text(*shortRow, members[0].name), Text(row, members[0].name));
  for (std::size_t i = 1; i < members.size(); ++i) {
    EXPECT_EQ(Text(*shortRow, members[i].name), Text(*blank, members[i].name)) << members[i].name;
  }
  // One member more than the class has is refused.
  EXPECT_THROW(c.decode(contentrows::Lengthened(c.toRecord(row, false))), RecordError);
  // No row: the null marker alone.
  EXPECT_EQ(c.noRow(), Bytes{255});
  EXPECT_EQ(c.decode(Bytes{255}), nullptr);
}

template <class Row>
void RoundTrip(const KindCase& k) {
  RoundTripOf(k, ClassOf<Row>());
}

const std::vector<KindCase>& Kinds() {
  static const std::vector<KindCase> kinds = {
    {"GameActionCenterData", 5, "key s, icon s, actionCenter_HUD_desc s, actionCenter_option_order i, actionCenter_option_desc s", &RoundTrip<GameActionCenterData>},
    {"GameActionMenuData", 17, "key i, type s, klass s, ability s[], abilityValue s[], abilityIcon s[], abilityString s[], abilityOpenType i[], abilityseasonType i[], moveAbilityValue s[], cameraView i, directMenu i, abilityUseType s[], abilityUseValue01 i[], abilityUseValue02 i[], uiResourceBarKey i, moveAbilityValueStr s", &RoundTrip<GameActionMenuData>},
    {"GameAutoRegistAdjust", 4, "adjust_key s, type i, parameter0 s, onceEvent i", &RoundTrip<GameAutoRegistAdjust>},
    {"GameCameraContentSet", 2, "key i, cameraKeys i[]", &RoundTrip<GameCameraContentSet>},
    {"GameCameraPreset", 11, "key i, verticalAngle f, horizonPosition f, verticalPosition f, distance f, walkingFOV f, cameraIcon s, mode s, cameraTransperSpeed f, ingameAutoCamera i, autoCameraOption i", &RoundTrip<GameCameraPreset>},
    {"GameCameraShakeData", 16, "key i, name s, positionInfleunceX f, positionInfleunceY f, positionInfleunceZ f, rotationnfleunceX f, rotationnfleunceY f, rotationnfleunceZ f, magnitue_min f, magnitue_max f, roughness_min f, roughness_max f, fadeIn f, fadeOut_min f, fadeOut_max f, shakeView s", &RoundTrip<GameCameraShakeData>},
    {"GameChallengeFactorData", 5, "name s, Challenge_Factor i, Challenge_Factor_Value i, Challenge_Factor_Value_2 i, Reward_Point i", &RoundTrip<GameChallengeFactorData>},
    {"GameCharClothesData", 15, "primaryKey s, demensionkey i, klass s, ClothesNum i, sword i, bow i, wand i, cball i, weapon i, shield i, head i, body i, arm i, leg i, cape i", &RoundTrip<GameCharClothesData>},
    {"GameCollectionCategoryData", 5, "key i, category s, order i, category_title s, category_template s", &RoundTrip<GameCollectionCategoryData>},
    {"GameCollectionFilterStatData", 7, "key i, category_key i, category s, order i, stat_key i, stat s, max_stat f", &RoundTrip<GameCollectionFilterStatData>},
    {"GameCollectionKeyData", 9, "key i, sort s, order i, list_title s, stat s, value f, endDate s, endTime s, power i", &RoundTrip<GameCollectionKeyData>},
    {"GameCollectionListData", 11, "index i, collection_key i, order i, item_key i, item_grade i, item_enchant i, item_attribute s, type_key i, type_value_01 i, type_value_02 i, type_str_value_01 s", &RoundTrip<GameCollectionListData>},
    {"GameCollectionSortData", 6, "key i, category_key i, category s, order i, sort s, sort_title s", &RoundTrip<GameCollectionSortData>},
    {"GameContentsGuideData", 7, "key i, icon s, icon_name s, moveBtnType s, moveBtnValue s[], moveBtnPopupKeep i, contentsMovekey i", &RoundTrip<GameContentsGuideData>},
    {"GameContentsMapData", 24, "key i, contentsType s, contentsLv i, contentsValue01 i, conditionType s, conditionValue01_i i, conditionValue01_s s, conditionValue02_i i, conditionValue02_s s, conditionItem i, conditionItemNum i, UI_alramString s, UI_alramPopUpString s, seasonDayType i, openItem i, itemNum i, chargeItemKey i, chargeItemNum i, chargeItemNumMax i, conOpenActType s, conOpenActTypeStr01 s, conOpenActTypeValue01 i, conOpenActTypeValue02 i, contentsOpenName s", &RoundTrip<GameContentsMapData>},
    {"GameCutSceneEventData", 17, "key s, cutSceneName s, cutSceneDesc s, totalDuration s, serverSync i, syncAfterCutscene i, skipAvailable i, fadeOut i, fadeIn i, onlyEndFadeOut i, useAsyncLoadFile i, useAsyncInnerLoadFile i, type s, dropTime s, flyingTime s, loadingTime s, afterCutsceneAutoOn i", &RoundTrip<GameCutSceneEventData>},
    {"GameDeathPenalty", 3, "Level i, reviveDebuffItemKey i, reviveDebuffItemNum i", &RoundTrip<GameDeathPenalty>},
    {"GameDimensionData", 15, "key i, desc s, abbreviation s, story s, rankName s, startSlotIndex i, listOn i, displayType s, joinlist s, icon s, recom_alpha2 s, recom_continent s, recom_contentlanguage s, continent_earth s, isDisPlayOn b", &RoundTrip<GameDimensionData>},
    {"GameDungeonListData", 4, "key i, dungeon_group i, dungeon_key i, dungeon_sting s", &RoundTrip<GameDungeonListData>},
    {"GameFxMaterialData", 2, "stringKey s, recoil s", &RoundTrip<GameFxMaterialData>},
    {"GameGuildAbilityGroup", 16, "uniqueKey i, key i, key_name s, group_lv i, stat_01 i, stat_02 i, stat_03 i, stat_04 i, stat_05 i, needID_1 i, needcount_1 i, needID_2 i, needcount_2 i, reselect_id i, reselect_name s, reselect_count i", &RoundTrip<GameGuildAbilityGroup>},
    {"GameGuildAttendanceData", 3, "index i, checkMin i, attendanceRewardKey i", &RoundTrip<GameGuildAttendanceData>},
    {"GameGuildEmblemColorData", 2, "uniqueKey i, type i", &RoundTrip<GameGuildEmblemColorData>},
    {"GameGuildEmblemObjectData", 3, "uniqueKey i, type i, key i", &RoundTrip<GameGuildEmblemObjectData>},
    {"GameGuildLevelData", 3, "level i, nextLevelExp i, guild_point l", &RoundTrip<GameGuildLevelData>},
    {"GameHousingHighData", 2, "key i, level i", &RoundTrip<GameHousingHighData>},
    {"GameHousingLevelData", 9, "level i, need_SNG_Exp i, need_arrived_tower i, need_arrived_floor i, bp i, fp i, m_seed i, f_seed i, SNGNum i", &RoundTrip<GameHousingLevelData>},
    {"GameHousingSizeData", 3, "key i, size_desc s, level i", &RoundTrip<GameHousingSizeData>},
    {"GameHousingThemeData", 3, "key i, theme_string_key s, theme_icon s", &RoundTrip<GameHousingThemeData>},
    {"GameInfluencerData", 7, "key i, gameAccount s, sponCode s, channelImageUrl s, creatorNickname s, creatorLinkURL s, fanComment s", &RoundTrip<GameInfluencerData>},
    {"GameInstantGroupData", 6, "key i, Index i, groupPage i, groupType s, viewlistGroup i, DungeonID i", &RoundTrip<GameInstantGroupData>},
    {"GameInstantPageGroupData", 11, "groupType s, dungeonGroup i, groupPage i, pageOrder i, contentsMap i, background s, name s, lockOn i, lockOn_desc s, dungeonType i, ticketItemKey i", &RoundTrip<GameInstantPageGroupData>},
    {"GameInstantSummonConditionData", 6, "key i, conditionType s, conditionStr01 s, conditionValue01 i, conditionValue02 i, desc s", &RoundTrip<GameInstantSummonConditionData>},
    {"GameInstantTableData", 27, "Index i, MapName s, Dungeon_Name s, Dungeon_SIdeInfo s, FightingPower i, DungeonType i, DungeonLevel i, dungeonGroup i, dungeonGroup_Sort i, DungeonLevel_desc s, MaxUser i, ChallengeFactor i, ChallengeReward i, Join_ttowerkey i, Join_floor i, entranceItem i, entranceItem_Count i, NeedItem i, NeedItem_Count i, PreQuest s, Dungeon_image_dir s, giveupType i, towerAtkDailyRewardItemKey i[], summonConditionKey01 i, summonConditionKey02 i, summonConditionKey03 i, summonConditionArray i[]", &RoundTrip<GameInstantTableData>},
    {"GameLoadingScreenData", 6, "key i, contentStageKey i, movetype_Str s, textGroupid_Str s, movetype i[], textGroupid i[]", &RoundTrip<GameLoadingScreenData>},
    {"GameManualRegistAdjust", 3, "key i, adjust_key s, onceEvent i", &RoundTrip<GameManualRegistAdjust>},
    {"GameMissionInfo", 7, "quest_id s, type i, mission_string s, count i, value01 i[], value02 i[], strValue01 s[]", &RoundTrip<GameMissionInfo>},
    {"GameModelEffectData", 2, "key s, effect_list s[]", &RoundTrip<GameModelEffectData>},
    {"GameNatureData", 3, "nature_level i, nature_string s, nature_color s", &RoundTrip<GameNatureData>},
    {"GamePartyBoardData", 6, "key i, type_1 s, type_1_value s, type_1_text s, type_2_dungeon i, type_3_array s[]", &RoundTrip<GamePartyBoardData>},
    {"GamePictorialFilterData", 2, "key i, filter_string s", &RoundTrip<GamePictorialFilterData>},
    {"GamePictorialGroupData", 6, "filter_key i, group_key i, tab s, tab_string s, sort_1_string s, sort_2_string s", &RoundTrip<GamePictorialGroupData>},
    {"GamePictorialItemRegistRarityData", 4, "table_key i, group_key i, rank_slot_array i[], RegistableRarityList il", &RoundTrip<GamePictorialItemRegistRarityData>},
    {"GamePictorialMonsterKillData", 7, "key i, ttower i, floor i, grade i, order i, kill_count i, reward_key i", &RoundTrip<GamePictorialMonsterKillData>},
    {"GamePictorialMonsterMaxFloorData", 3, "key i, ttower i, max_floor i", &RoundTrip<GamePictorialMonsterMaxFloorData>},
    {"GamePlacementCostTypeData", 4, "key s, name s, icon s, sort i", &RoundTrip<GamePlacementCostTypeData>},
    {"GamePvpData", 7, "key i, pvpType s, rank i, name s, channelUse i, rankCondition s, conditionValue s", &RoundTrip<GamePvpData>},
    {"GamePvpTypeData", 11, "key i, pvpType s, pvpName s, contentsMapType s, friendlyMatch i, openItem i, itemNum i, menuIcon s, contentType i, retryOn i, isRetry b", &RoundTrip<GamePvpTypeData>},
    {"GameQuestData", 61, "quest_id s, Quest_onoff i, quest_tab s, subtab i, subtab_title s, prequest_id s, nextQuest_start i, Quest_Tower i, quest_field_occur s, quest_field_finish s, quest_field s, quest_type s, quest_title s, quest_desc s, quest_reqlv i, quest_endlv i, quest_showlv i, Quest_ShowGLv i, Quest_ReqFL i, quest_timeLimit i, quest_order i, Quest_dialogueZoom i, Occur_hide i, Finish_hide i, subtab_floor i, cancel_allow i, Hud_Order i, Quest_ActiveType i, occur_type s, occur_nid i, occur_auto i, Occur_btn_skip i, Finish_btn_skip i, finish_type s, finish_nid i, finish_tutorialKey i, finish_rewardKey i, occur_beforeScene s, occur_afterScene s, finish_beforeScene s, finish_afterScene s, mfinish_afterScene s, rewardExp i, mission_count i, mission_value_count1 i, mission_value_count2 i, mission_string s, reward_count i, strParam00_Type s, str_param00 i, strParam01_Type s, str_param01 i, strParam02_Type s, str_param02 i, strParam03_Type s, str_param03 i, viewTeleport_Occur b, viewTeleport_finish b, viewTeleportMissionTypes b[], shortcut_usable_check s, reward_autoUse b", &RoundTrip<GameQuestData>},
    {"GameQuestField", 5, "quest_type s, quest_subTab i, quest_Tab s, quest_subTabTitle s, quest_tower i", &RoundTrip<GameQuestField>},
    {"GameQuestMissionIconData", 3, "Mission_Num i, Quest_Icon s, Mission_Icon s", &RoundTrip<GameQuestMissionIconData>},
    {"GameQuestSeasonPassData", 7, "quest_id s, quest_type s, quest_order i, quest_tab s, quest_title s, mission_count i, mission_string s", &RoundTrip<GameQuestSeasonPassData>},
    {"GameQuickMenuData", 8, "key s, icon s, button_name s, line i, size f, background_color i, contentsType s, reddot_notice s[]", &RoundTrip<GameQuickMenuData>},
    {"GameRankingCategoryData", 7, "key i, categoryNameKey s, contentMapType s, rankKeys i[], rankKeyNames s[], rankContentTypes i[], order i", &RoundTrip<GameRankingCategoryData>},
    {"GameRankingKeyData", 2, "key i, contentType i", &RoundTrip<GameRankingKeyData>},
    {"GameStadiumData", 5, "key i, pvpType s, pvpName s, friendlyMatch i, openItem i", &RoundTrip<GameStadiumData>},
    {"GameStageData", 4, "stageKey s, continentKey s, name s, summonNum i", &RoundTrip<GameStageData>},
    {"GameStatGroupData", 4, "tabID i, groupID i, order i, stDescString s", &RoundTrip<GameStatGroupData>},
    {"GameStateViewData", 12, "key i, stat s, groupID i, viewOnOff i, isHide i, viewOrder i, stateNameString s, stateNumString s, stateIconString s, stateDescString s, statDesignType i, dpRefStatViewKey i[]", &RoundTrip<GameStateViewData>},
    {"GameStructureData", 12, "key i, item_key i, settingKey i, point_type s, point_type_value i, interaction_type s, layer i, Housing_Size_key i, high_limit i, theme_key i, gameMaxBet l, requireCHIP l", &RoundTrip<GameStructureData>},
    {"GameSystemGameMachineData", 4, "key i, ingameUIType i, defaultActor i, maxbet i", &RoundTrip<GameSystemGameMachineData>},
    {"GameSystemValueData", 5, "id i, keyString s, value i, valueFloat f, valueString s", &RoundTrip<GameSystemValueData>},
    {"GameTeleportData", 5, "key i, name s, LocationID s, UseItem i, UseItemValue i", &RoundTrip<GameTeleportData>},
    {"GameTeleportLocationData", 8, "key s, name s, locationGroup s, locationTagID s, icon s, level i, openType s, openTypeValue s", &RoundTrip<GameTeleportLocationData>},
    {"GameTowerContentsDailyData", 5, "key i, towerAtkkeyDaily i, rewardLv i, rewardGauge i, rewardIcon s", &RoundTrip<GameTowerContentsDailyData>},
    {"GameTowerStageData", 12, "primaryKey i, key i, TTowerName s, floor i, floor_x i, floor_y i, recomstaff i, height f, computedHeight f, battleTimeType i, floorName s, towerName s", &RoundTrip<GameTowerStageData>},
    {"GameTutorialData", 20, "key i, type i, step i, desc s, actionType s, touchScreen i, openDelay i, targetKeyType s, targetTagID s, targetOrder i, targetKey_Int i, targetKey_Str s, extraValue0_Int i, bubblePosition01 s, bubbleDesc01 s, failInputType i, failInputTimeout i, failInputValue i, failInputDescStr s, checkstep s", &RoundTrip<GameTutorialData>},
    {"GameUIModelCamera", 15, "key s, type i, object_pos_x f, object_pos_y f, object_pos_z f, object_rotation_x f, object_rotation_y f, object_rotation_z f, camera_pos_x f, camera_pos_y f, camera_pos_z f, camera_rotation_x f, camera_rotation_y f, camera_rotation_z f, camera_fov i", &RoundTrip<GameUIModelCamera>},
    {"GameWayPointData", 5, "key i, TTowerKey i, TTowerName s, minFloor i, maxFloor i", &RoundTrip<GameWayPointData>},
    {"GameWeatherEffectSetData", 5, "key i, type s, frequency i, color s, path s", &RoundTrip<GameWeatherEffectSetData>},
    {"GameWeatherSeasonSetData", 6, "key i, weatherType s, effectSet s, effectSetWorldMap s, effectSetList i[], effectSetWorldMapList i[]", &RoundTrip<GameWeatherSeasonSetData>},
    {"GameWebViewUrlData", 7, "key s, kor s, eng s, jpn s, chn s, twn s, brpt s", &RoundTrip<GameWebViewUrlData>},
    {"GameWorldmapInfoData", 14, "index i, desc s, name s, order i, showType s, showTypeValue01_int i, showTypeValue01_str s, contentsType s, icon s, isOpen i, adLvOn i, ad_LvMin i, ad_LvMax i, towerIcon s", &RoundTrip<GameWorldmapInfoData>},
    {"MirelCheatData", 2, "Key i, jsonText s", &RoundTrip<MirelCheatData>},
    {"SceneObjectFilterData", 4, "key i, filter_no i, slot_icon s, itemtype s[]", &RoundTrip<SceneObjectFilterData>},
  };
  return kinds;
}

TEST(ContentRowWriters, EveryKindWritesItsMembersInOrderAndReadsThemBack) {
  EXPECT_EQ(Kinds().size(), 75u);
  for (const KindCase& k : Kinds()) k.run(k);
}

TEST(ContentRowWriters, AStatGroupRowHasTheseBytes) {
  GameStatGroupData row;
  row.tabID = 1;
  row.groupID = 2;
  row.order = 3;
  const Bytes head = {0x04, 0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x03, 0, 0, 0};
  struct Case {
    const char* name;
    NullableString text;
    bool utf8;
    Bytes tail;
  };
  const std::vector<Case> cases = {
      {"UTF-16", "ab", false, {0x02, 0, 0, 0, 0x61, 0, 0x62, 0}},
      {"UTF-8", "ab", true, {0xFD, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0x61, 0x62}},
      {"none", NullableString(), false, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"empty", "", false, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    row.stDescString = c.text;
    Bytes expected = head;
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(GameStatGroupData::ToRecord(row, c.utf8), expected);
  }
}

TEST(ContentRowWriters, ArraysBoolsAndComputedMembersTakeTheirForms) {
  GameCameraContentSet set;
  set.key = 9;
  EXPECT_EQ(GameCameraContentSet::ToRecord(set), (Bytes{2, 9, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  set.cameraKeys = std::vector<std::int32_t>{};
  EXPECT_EQ(GameCameraContentSet::ToRecord(set), (Bytes{2, 9, 0, 0, 0, 0, 0, 0, 0}));

  // isRetry follows retryOn whatever the row stored.
  GamePvpTypeData mode;
  for (const auto& [retryOn, byte] : {std::pair{2, 0}, std::pair{1, 1}}) {
    mode.retryOn = retryOn;
    const Bytes record = GamePvpTypeData::ToRecord(mode);
    EXPECT_EQ(record.back(), byte);
    Bytes flipped = record;
    flipped.back() = static_cast<std::uint8_t>(1 - byte);
    EXPECT_EQ(Decode<GamePvpTypeData>(flipped)->isRetry(), retryOn == 1);
  }

  // A quest writes 61 members; its bools take one byte each and the bool
  // array a count and one byte per element.
  GameQuestData quest;
  quest.viewTeleport_Occur = true;
  quest.viewTeleportMissionTypes = std::vector<bool>{true, false, true};
  quest.reward_autoUse = true;
  const Bytes record = GameQuestData::ToRecord(quest);
  EXPECT_EQ(record[0], 61);
  const Bytes tail(record.end() - 14, record.end());
  // viewTeleport_Occur, viewTeleport_finish, the array, shortcut_usable_check (none), reward_autoUse
  EXPECT_EQ(tail, (Bytes{1, 0, 3, 0, 0, 0, 1, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 1}));
}

}  // namespace
