/*
 * Lists one alphabetical slice of the row kinds that ContentRowKinds() joins together: the system,
 * tower, UI, weather and world map classes from GameStatGroupData on, then MirelCheatData and
 * SceneObjectFilterData. Each entry pairs hand-written facts about a row class with
 * ClassOf<Row>(), which hands over the class's own count and its read and write functions as plain
 * pointers. Tests can thus compare the two sides without naming the class, and the template code
 * for these classes is compiled here alone.
 */
#include "data/rows/testing/RowKind.h"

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

namespace contentrows {

// Returns a fresh vector on each call; ContentRowKinds() copies it once into its own static list.
// The names and member lists are string literals, so the pointers in the copied entries stay valid
// after this vector is gone.
std::vector<RowKind> ContentRowKindsStatGroupToSceneObjectFilter() {
  // The number must equal the count of comma-separated members, and the members must stand in
  // record order, since the list describes the stored layout. GameStatGroupData has 4: tabID,
  // groupID and order as i, then stDescString as s. Codes differ inside a row: GameStructureData
  // ends with two l members after its i ones, and SceneObjectFilterData's itemtype is s[], an
  // array that counts as one member. A key is not always i either; GameWebViewUrlData has a string
  // key. A member added to a row class needs both its number and its list changed here.
  return {
    {"GameStatGroupData", 4, "tabID i, groupID i, order i, stDescString s", ClassOf<GameStatGroupData>()},
    {"GameStateViewData", 12, "key i, stat s, groupID i, viewOnOff i, isHide i, viewOrder i, stateNameString s, stateNumString s, stateIconString s, stateDescString s, statDesignType i, dpRefStatViewKey i[]", ClassOf<GameStateViewData>()},
    {"GameStructureData", 12, "key i, item_key i, settingKey i, point_type s, point_type_value i, interaction_type s, layer i, Housing_Size_key i, high_limit i, theme_key i, gameMaxBet l, requireCHIP l", ClassOf<GameStructureData>()},
    {"GameSystemGameMachineData", 4, "key i, ingameUIType i, defaultActor i, maxbet i", ClassOf<GameSystemGameMachineData>()},
    {"GameSystemValueData", 5, "id i, keyString s, value i, valueFloat f, valueString s", ClassOf<GameSystemValueData>()},
    {"GameTeleportData", 5, "key i, name s, LocationID s, UseItem i, UseItemValue i", ClassOf<GameTeleportData>()},
    {"GameTeleportLocationData", 8, "key s, name s, locationGroup s, locationTagID s, icon s, level i, openType s, openTypeValue s", ClassOf<GameTeleportLocationData>()},
    {"GameTowerContentsDailyData", 5, "key i, towerAtkkeyDaily i, rewardLv i, rewardGauge i, rewardIcon s", ClassOf<GameTowerContentsDailyData>()},
    {"GameTowerStageData", 12, "primaryKey i, key i, TTowerName s, floor i, floor_x i, floor_y i, recomstaff i, height f, computedHeight f, battleTimeType i, floorName s, towerName s", ClassOf<GameTowerStageData>()},
    {"GameTutorialData", 20, "key i, type i, step i, desc s, actionType s, touchScreen i, openDelay i, targetKeyType s, targetTagID s, targetOrder i, targetKey_Int i, targetKey_Str s, extraValue0_Int i, bubblePosition01 s, bubbleDesc01 s, failInputType i, failInputTimeout i, failInputValue i, failInputDescStr s, checkstep s", ClassOf<GameTutorialData>()},
    {"GameUIModelCamera", 15, "key s, type i, object_pos_x f, object_pos_y f, object_pos_z f, object_rotation_x f, object_rotation_y f, object_rotation_z f, camera_pos_x f, camera_pos_y f, camera_pos_z f, camera_rotation_x f, camera_rotation_y f, camera_rotation_z f, camera_fov i", ClassOf<GameUIModelCamera>()},
    {"GameWayPointData", 5, "key i, TTowerKey i, TTowerName s, minFloor i, maxFloor i", ClassOf<GameWayPointData>()},
    {"GameWeatherEffectSetData", 5, "key i, type s, frequency i, color s, path s", ClassOf<GameWeatherEffectSetData>()},
    {"GameWeatherSeasonSetData", 6, "key i, weatherType s, effectSet s, effectSetWorldMap s, effectSetList i[], effectSetWorldMapList i[]", ClassOf<GameWeatherSeasonSetData>()},
    {"GameWebViewUrlData", 7, "key s, kor s, eng s, jpn s, chn s, twn s, brpt s", ClassOf<GameWebViewUrlData>()},
    {"GameWorldmapInfoData", 14, "index i, desc s, name s, order i, showType s, showTypeValue01_int i, showTypeValue01_str s, contentsType s, icon s, isOpen i, adLvOn i, ad_LvMin i, ad_LvMax i, towerIcon s", ClassOf<GameWorldmapInfoData>()},
    {"MirelCheatData", 2, "Key i, jsonText s", ClassOf<MirelCheatData>()},
    {"SceneObjectFilterData", 4, "key i, filter_no i, slot_icon s, itemtype s[]", ClassOf<SceneObjectFilterData>()},
  };
}

}  // namespace contentrows
