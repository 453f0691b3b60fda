/*
 * Supplies the same kind of class descriptions for the alphabetical stretch from
 * GameFxMaterialData to GameModelEffectData, which covers the guild, housing and instant dungeon
 * rows among others. The function takes no input and reads no table; it pairs written field lists
 * with the classes that the includes bring in. A class added here needs its include as well,
 * because ClassOf names the type.
 */
#include "data/rows/testing/RowKind.h"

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

namespace contentrows {

// Returns the entries by value, so changing the result does not affect a later call. The written
// count has to agree with the field text: GameInstantGroupData has 6, for key, Index, groupPage,
// groupType, viewlistGroup and DungeonID.
std::vector<RowKind> ContentRowKindsFxMaterialToModelEffect() {
  // Upper and lower case belong to the names: GameInstantTableData has Index,
  // GameGuildAttendanceData has index. guild_point is the one field in this list with the tag l,
  // while nextLevelExp beside it has i. Some entries name a value in two forms, and both count:
  // GameLoadingScreenData has movetype_Str as s and movetype as i[], and GameInstantTableData has
  // three summonConditionKey fields besides summonConditionArray, which brings it to 27. The texts
  // that GameInstantSummonConditionData keeps with its row are not among its 6 fields.
  return {
    {"GameFxMaterialData", 2, "stringKey s, recoil s", ClassOf<GameFxMaterialData>()},
    {"GameGuildAbilityGroup", 16, "uniqueKey i, key i, key_name s, group_lv i, stat_01 i, stat_02 i, stat_03 i, stat_04 i, stat_05 i, needID_1 i, needcount_1 i, needID_2 i, needcount_2 i, reselect_id i, reselect_name s, reselect_count i", ClassOf<GameGuildAbilityGroup>()},
    {"GameGuildAttendanceData", 3, "index i, checkMin i, attendanceRewardKey i", ClassOf<GameGuildAttendanceData>()},
    {"GameGuildEmblemColorData", 2, "uniqueKey i, type i", ClassOf<GameGuildEmblemColorData>()},
    {"GameGuildEmblemObjectData", 3, "uniqueKey i, type i, key i", ClassOf<GameGuildEmblemObjectData>()},
    {"GameGuildLevelData", 3, "level i, nextLevelExp i, guild_point l", ClassOf<GameGuildLevelData>()},
    {"GameHousingHighData", 2, "key i, level i", ClassOf<GameHousingHighData>()},
    {"GameHousingLevelData", 9, "level i, need_SNG_Exp i, need_arrived_tower i, need_arrived_floor i, bp i, fp i, m_seed i, f_seed i, SNGNum i", ClassOf<GameHousingLevelData>()},
    {"GameHousingSizeData", 3, "key i, size_desc s, level i", ClassOf<GameHousingSizeData>()},
    {"GameHousingThemeData", 3, "key i, theme_string_key s, theme_icon s", ClassOf<GameHousingThemeData>()},
    {"GameInfluencerData", 7, "key i, gameAccount s, sponCode s, channelImageUrl s, creatorNickname s, creatorLinkURL s, fanComment s", ClassOf<GameInfluencerData>()},
    {"GameInstantGroupData", 6, "key i, Index i, groupPage i, groupType s, viewlistGroup i, DungeonID i", ClassOf<GameInstantGroupData>()},
    {"GameInstantPageGroupData", 11, "groupType s, dungeonGroup i, groupPage i, pageOrder i, contentsMap i, background s, name s, lockOn i, lockOn_desc s, dungeonType i, ticketItemKey i", ClassOf<GameInstantPageGroupData>()},
    {"GameInstantSummonConditionData", 6, "key i, conditionType s, conditionStr01 s, conditionValue01 i, conditionValue02 i, desc s", ClassOf<GameInstantSummonConditionData>()},
    {"GameInstantTableData", 27, "Index i, MapName s, Dungeon_Name s, Dungeon_SIdeInfo s, FightingPower i, DungeonType i, DungeonLevel i, dungeonGroup i, dungeonGroup_Sort i, DungeonLevel_desc s, MaxUser i, ChallengeFactor i, ChallengeReward i, Join_ttowerkey i, Join_floor i, entranceItem i, entranceItem_Count i, NeedItem i, NeedItem_Count i, PreQuest s, Dungeon_image_dir s, giveupType i, towerAtkDailyRewardItemKey i[], summonConditionKey01 i, summonConditionKey02 i, summonConditionKey03 i, summonConditionArray i[]", ClassOf<GameInstantTableData>()},
    {"GameLoadingScreenData", 6, "key i, contentStageKey i, movetype_Str s, textGroupid_Str s, movetype i[], textGroupid i[]", ClassOf<GameLoadingScreenData>()},
    {"GameManualRegistAdjust", 3, "key i, adjust_key s, onceEvent i", ClassOf<GameManualRegistAdjust>()},
    {"GameMissionInfo", 7, "quest_id s, type i, mission_string s, count i, value01 i[], value02 i[], strValue01 s[]", ClassOf<GameMissionInfo>()},
    {"GameModelEffectData", 2, "key s, effect_list s[]", ClassOf<GameModelEffectData>()},
  };
}

}  // namespace contentrows
