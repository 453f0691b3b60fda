/*
 * Supplies descriptions of content row classes, from GameActionCenterData to GameDungeonListData,
 * as plain data for tests. Each entry ties a class name and a field count to a text listing the
 * fields with type tags, and to the class itself through ClassOf. Nothing is checked here: the one
 * function only builds the list and keeps no state between calls.
 */
#include "data/rows/testing/RowKind.h"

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

namespace contentrows {

// Builds a new vector on each call, so the caller owns the result. In each entry the number is the
// count of comma-separated fields in the text after it: GameDeathPenalty has 3 for Level,
// reviveDebuffItemKey and reviveDebuffItemNum. Adding or removing a field therefore means changing
// both. The name and the ClassOf argument are written separately and the compiler does not compare
// them, so a copied entry with only one of them changed still builds.
std::vector<RowKind> ContentRowKindsActionCenterToDungeonList() {
  // Each field is its name, a space and a tag; "[]" after the tag marks a list, as in "cameraKeys
  // i[]". Entries follow the alphabetical order of the class names, as the includes do, which
  // makes a missing one easy to spot. Keep the spelling of names such as demensionkey,
  // positionInfleunceX and dungeon_sting as it stands. The first field is not always an integer
  // "key": GameCutSceneEventData has a text key, GameChallengeFactorData starts with name. The cut
  // scene times, such as totalDuration and dropTime, are tagged s, not f. isDisPlayOn closes the
  // dimension entry and counts towards its 15 fields.
  return {
    {"GameActionCenterData", 5, "key s, icon s, actionCenter_HUD_desc s, actionCenter_option_order i, actionCenter_option_desc s", ClassOf<GameActionCenterData>()},
    {"GameActionMenuData", 17, "key i, type s, klass s, ability s[], abilityValue s[], abilityIcon s[], abilityString s[], abilityOpenType i[], abilityseasonType i[], moveAbilityValue s[], cameraView i, directMenu i, abilityUseType s[], abilityUseValue01 i[], abilityUseValue02 i[], uiResourceBarKey i, moveAbilityValueStr s", ClassOf<GameActionMenuData>()},
    {"GameAutoRegistAdjust", 4, "adjust_key s, type i, parameter0 s, onceEvent i", ClassOf<GameAutoRegistAdjust>()},
    {"GameCameraContentSet", 2, "key i, cameraKeys i[]", ClassOf<GameCameraContentSet>()},
    {"GameCameraPreset", 11, "key i, verticalAngle f, horizonPosition f, verticalPosition f, distance f, walkingFOV f, cameraIcon s, mode s, cameraTransperSpeed f, ingameAutoCamera i, autoCameraOption i", ClassOf<GameCameraPreset>()},
    {"GameCameraShakeData", 16, "key i, name s, positionInfleunceX f, positionInfleunceY f, positionInfleunceZ f, rotationnfleunceX f, rotationnfleunceY f, rotationnfleunceZ f, magnitue_min f, magnitue_max f, roughness_min f, roughness_max f, fadeIn f, fadeOut_min f, fadeOut_max f, shakeView s", ClassOf<GameCameraShakeData>()},
    {"GameChallengeFactorData", 5, "name s, Challenge_Factor i, Challenge_Factor_Value i, Challenge_Factor_Value_2 i, Reward_Point i", ClassOf<GameChallengeFactorData>()},
    {"GameCharClothesData", 15, "primaryKey s, demensionkey i, klass s, ClothesNum i, sword i, bow i, wand i, cball i, weapon i, shield i, head i, body i, arm i, leg i, cape i", ClassOf<GameCharClothesData>()},
    {"GameCollectionCategoryData", 5, "key i, category s, order i, category_title s, category_template s", ClassOf<GameCollectionCategoryData>()},
    {"GameCollectionFilterStatData", 7, "key i, category_key i, category s, order i, stat_key i, stat s, max_stat f", ClassOf<GameCollectionFilterStatData>()},
    {"GameCollectionKeyData", 9, "key i, sort s, order i, list_title s, stat s, value f, endDate s, endTime s, power i", ClassOf<GameCollectionKeyData>()},
    {"GameCollectionListData", 11, "index i, collection_key i, order i, item_key i, item_grade i, item_enchant i, item_attribute s, type_key i, type_value_01 i, type_value_02 i, type_str_value_01 s", ClassOf<GameCollectionListData>()},
    {"GameCollectionSortData", 6, "key i, category_key i, category s, order i, sort s, sort_title s", ClassOf<GameCollectionSortData>()},
    {"GameContentsGuideData", 7, "key i, icon s, icon_name s, moveBtnType s, moveBtnValue s[], moveBtnPopupKeep i, contentsMovekey i", ClassOf<GameContentsGuideData>()},
    {"GameContentsMapData", 24, "key i, contentsType s, contentsLv i, contentsValue01 i, conditionType s, conditionValue01_i i, conditionValue01_s s, conditionValue02_i i, conditionValue02_s s, conditionItem i, conditionItemNum i, UI_alramString s, UI_alramPopUpString s, seasonDayType i, openItem i, itemNum i, chargeItemKey i, chargeItemNum i, chargeItemNumMax i, conOpenActType s, conOpenActTypeStr01 s, conOpenActTypeValue01 i, conOpenActTypeValue02 i, contentsOpenName s", ClassOf<GameContentsMapData>()},
    {"GameCutSceneEventData", 17, "key s, cutSceneName s, cutSceneDesc s, totalDuration s, serverSync i, syncAfterCutscene i, skipAvailable i, fadeOut i, fadeIn i, onlyEndFadeOut i, useAsyncLoadFile i, useAsyncInnerLoadFile i, type s, dropTime s, flyingTime s, loadingTime s, afterCutsceneAutoOn i", ClassOf<GameCutSceneEventData>()},
    {"GameDeathPenalty", 3, "Level i, reviveDebuffItemKey i, reviveDebuffItemNum i", ClassOf<GameDeathPenalty>()},
    {"GameDimensionData", 15, "key i, desc s, abbreviation s, story s, rankName s, startSlotIndex i, listOn i, displayType s, joinlist s, icon s, recom_alpha2 s, recom_continent s, recom_contentlanguage s, continent_earth s, isDisPlayOn b", ClassOf<GameDimensionData>()},
    {"GameDungeonListData", 4, "key i, dungeon_group i, dungeon_key i, dungeon_sting s", ClassOf<GameDungeonListData>()},
  };
}

}  // namespace contentrows
