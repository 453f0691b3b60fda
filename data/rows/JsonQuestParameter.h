/*
 * Plain data for one quest, with no behaviour of its own. FromJsonText of JsonQuestDataList fills
 * it key by key and ToJsonText writes it back, so the type of a field decides which JSON values
 * are accepted, and its initializer is what an absent key leaves. A field added here is neither
 * read nor written until it is named in both of those lists in JsonQuestDataList.cpp.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/rows/JsonMissionInfo.h"
#include "data/rows/JsonQuestReward.h"
#include "data/store/NullableString.h"

// One quest of the text form of the quest table, its fields named as the
// keys of the JSON document. Most share name, type and meaning with the
// members of GameQuestData; the lists start as none, but for the missions
// and rewards, which start empty.
struct JsonQuestParameter {
  // For the texts, a JSON null and an absent key end in the same default-made state.
  NullableString quest_id;
  NullableString quest_field_occur;
  NullableString quest_field_finish;
  NullableString quest_field;
  NullableString quest_type;
  NullableString quest_tab;
  NullableString quest_title;
  NullableString quest_desc;
  // The integers have no null form: a document must give a 32-bit number or leave the key out.
  std::int32_t Quest_onoff = 0;
  std::int32_t Quest_Tower = 0;
  std::int32_t quest_reqlv = 0;
  std::int32_t quest_endlv = 0;
  std::int32_t quest_showlv = 0;
  std::int32_t Quest_ShowGLv = 0;
  std::int32_t Quest_ReqFL = 0;
  std::int32_t quest_timeLimit = 0;
  std::int32_t Occur_hide = 0;
  std::int32_t Finish_hide = 0;
  std::int32_t subtab_floor = 0;
  std::int32_t subtab = 0;
  NullableString subtab_title;
  NullableString subTab_Filter_Field;
  std::int32_t cancel_allow = 0;
  std::int32_t Hud_Order = 0;
  std::int32_t Quest_ActiveType = 0;
  std::int32_t quest_order = 0;
  NullableString sort;
  std::optional<std::vector<NullableString>> prequest_id;
  NullableString occur_type;
  std::int32_t occur_nid = 0;
  std::int32_t occur_auto = 0;
  std::int32_t nextQuest_start = 0;
  std::int32_t Occur_btn_skip = 0;
  std::int32_t Finish_btn_skip = 0;
  NullableString finish_type;
  std::int32_t finish_nid = 0;
  std::int32_t finish_tutorialKey = 0;
  std::int32_t finish_rewardKey = 0;
  NullableString strParam00_Type;
  // Holds a number although the name suggests a text; strParam00_Type is the text beside it.
  std::int32_t str_param00 = 0;
  NullableString strParam01_Type;
  std::int32_t str_param01 = 0;
  NullableString strParam02_Type;
  std::int32_t str_param02 = 0;
  NullableString strParam03_Type;
  std::int32_t str_param03 = 0;
  std::int32_t viewTeleport_Occur = 0;
  std::int32_t viewTeleport_missionType1 = 0;
  std::int32_t viewTeleport_missionType2 = 0;
  std::int32_t viewTeleport_finish = 0;
  NullableString occur_beforeScene;
  NullableString occur_afterScene;
  NullableString finish_beforeScene;
  NullableString finish_afterScene;
  NullableString mfinish_afterScene;
  NullableString shortcut_usable_check;
  // The one field that takes JSON true or false; 0 and 1 are refused.
  bool reward_autoUse = false;
  // In these lists none and empty are distinct states and are written as null and [].
  std::optional<std::vector<std::int32_t>> Follow_Actor;
  std::optional<std::vector<std::int32_t>> objectToControl_when_quest_starts;
  std::optional<std::vector<std::int32_t>> objectToControl_when_quest_ends;
  std::optional<std::vector<std::int32_t>> objectToControl_when_all_missions_are_complete;
  std::optional<std::vector<std::int32_t>> npcToHide_when_quest_starts;
  std::optional<std::vector<std::int32_t>> npcToShow_when_quest_starts;
  std::optional<std::vector<std::int32_t>> npcToSpawn_when_quest_starts;
  std::optional<std::vector<std::int32_t>> npcToHide_when_all_missions_are_complete;
  std::optional<std::vector<std::int32_t>> npcToShow_when_all_missions_are_complete;
  std::optional<std::vector<std::int32_t>> npcToHide_when_quest_completes;
  std::optional<std::vector<std::int32_t>> npcToShow_when_quest_completes;
  // Set explicitly because an optional would otherwise start as none. Code must still test it
  // before use, since a null in the document clears it.
  std::optional<std::vector<JsonMissionInfo>> missionInfo = std::vector<JsonMissionInfo>{};
  std::optional<std::vector<JsonQuestReward>> rewards = std::vector<JsonQuestReward>{};
};
