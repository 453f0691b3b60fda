/*
 * Supplies the class descriptions from GameNatureData to GameStageData, with the pictorial, PvP,
 * quest and ranking rows in between. As the data is written out by hand next to the class type, a
 * change to one of these row classes has to be carried over here. The function depends on no other
 * call and can run before any table is opened.
 */
#include "data/rows/testing/RowKind.h"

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

namespace contentrows {

// Builds the whole list anew for each caller. The number in an entry covers plain and list fields
// alike, a list counting once: GamePictorialItemRegistRarityData has 4, including rank_slot_array
// and RegistableRarityList. GameQuestData is the longest entry with 61, so recount it after an
// edit and do not adjust the number by eye.
std::vector<RowKind> ContentRowKindsNatureToStage() {
  // Two list tags occur here: i[] for rank_slot_array and il for RegistableRarityList, in the same
  // entry, so one must not be replaced by the other. In GameQuestData the four parameter pairs are
  // spelled differently on each side, strParam00_Type as s and str_param00 as i, up to 03. Its b
  // fields stand near the end, with shortcut_usable_check (s) between them, and
  // viewTeleportMissionTypes is a list of b. GamePvpTypeData has both retryOn as i and isRetry as
  // b, and both count towards its 11. GameStadiumData repeats several of its names but is a
  // separate class with 5 fields.
  return {
    {"GameNatureData", 3, "nature_level i, nature_string s, nature_color s", ClassOf<GameNatureData>()},
    {"GamePartyBoardData", 6, "key i, type_1 s, type_1_value s, type_1_text s, type_2_dungeon i, type_3_array s[]", ClassOf<GamePartyBoardData>()},
    {"GamePictorialFilterData", 2, "key i, filter_string s", ClassOf<GamePictorialFilterData>()},
    {"GamePictorialGroupData", 6, "filter_key i, group_key i, tab s, tab_string s, sort_1_string s, sort_2_string s", ClassOf<GamePictorialGroupData>()},
    {"GamePictorialItemRegistRarityData", 4, "table_key i, group_key i, rank_slot_array i[], RegistableRarityList il", ClassOf<GamePictorialItemRegistRarityData>()},
    {"GamePictorialMonsterKillData", 7, "key i, ttower i, floor i, grade i, order i, kill_count i, reward_key i", ClassOf<GamePictorialMonsterKillData>()},
    {"GamePictorialMonsterMaxFloorData", 3, "key i, ttower i, max_floor i", ClassOf<GamePictorialMonsterMaxFloorData>()},
    {"GamePlacementCostTypeData", 4, "key s, name s, icon s, sort i", ClassOf<GamePlacementCostTypeData>()},
    {"GamePvpData", 7, "key i, pvpType s, rank i, name s, channelUse i, rankCondition s, conditionValue s", ClassOf<GamePvpData>()},
    {"GamePvpTypeData", 11, "key i, pvpType s, pvpName s, contentsMapType s, friendlyMatch i, openItem i, itemNum i, menuIcon s, contentType i, retryOn i, isRetry b", ClassOf<GamePvpTypeData>()},
    {"GameQuestData", 61, "quest_id s, Quest_onoff i, quest_tab s, subtab i, subtab_title s, prequest_id s, nextQuest_start i, Quest_Tower i, quest_field_occur s, quest_field_finish s, quest_field s, quest_type s, quest_title s, quest_desc s, quest_reqlv i, quest_endlv i, quest_showlv i, Quest_ShowGLv i, Quest_ReqFL i, quest_timeLimit i, quest_order i, Quest_dialogueZoom i, Occur_hide i, Finish_hide i, subtab_floor i, cancel_allow i, Hud_Order i, Quest_ActiveType i, occur_type s, occur_nid i, occur_auto i, Occur_btn_skip i, Finish_btn_skip i, finish_type s, finish_nid i, finish_tutorialKey i, finish_rewardKey i, occur_beforeScene s, occur_afterScene s, finish_beforeScene s, finish_afterScene s, mfinish_afterScene s, rewardExp i, mission_count i, mission_value_count1 i, mission_value_count2 i, mission_string s, reward_count i, strParam00_Type s, str_param00 i, strParam01_Type s, str_param01 i, strParam02_Type s, str_param02 i, strParam03_Type s, str_param03 i, viewTeleport_Occur b, viewTeleport_finish b, viewTeleportMissionTypes b[], shortcut_usable_check s, reward_autoUse b", ClassOf<GameQuestData>()},
    {"GameQuestField", 5, "quest_type s, quest_subTab i, quest_Tab s, quest_subTabTitle s, quest_tower i", ClassOf<GameQuestField>()},
    {"GameQuestMissionIconData", 3, "Mission_Num i, Quest_Icon s, Mission_Icon s", ClassOf<GameQuestMissionIconData>()},
    {"GameQuestSeasonPassData", 7, "quest_id s, quest_type s, quest_order i, quest_tab s, quest_title s, mission_count i, mission_string s", ClassOf<GameQuestSeasonPassData>()},
    {"GameQuickMenuData", 8, "key s, icon s, button_name s, line i, size f, background_color i, contentsType s, reddot_notice s[]", ClassOf<GameQuickMenuData>()},
    {"GameRankingCategoryData", 7, "key i, categoryNameKey s, contentMapType s, rankKeys i[], rankKeyNames s[], rankContentTypes i[], order i", ClassOf<GameRankingCategoryData>()},
    {"GameRankingKeyData", 2, "key i, contentType i", ClassOf<GameRankingKeyData>()},
    {"GameStadiumData", 5, "key i, pvpType s, pvpName s, friendlyMatch i, openItem i", ClassOf<GameStadiumData>()},
    {"GameStageData", 4, "stageKey s, continentKey s, name s, summonNum i", ClassOf<GameStageData>()},
  };
}

}  // namespace contentrows
