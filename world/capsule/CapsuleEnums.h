#pragma once

#include "util/StageType.h"

// The kinds and rules of capsules and stages, as the map data carries them.
// CapsuleExType is declared with the world's face (services/WorldFace.h),
// StageType with the shared utilities (util/StageType.h).

enum class CapsuleType : int { FIELD = 0, TOWN = 2, NORMALDECO = 5, STATICDECO = 6 };

enum class CapsuleEffect : int {
  NONE = 0, PC_SIMPLE_MODEL = 1, ENEMY_SIMPLE_MODE = 2, ALLY_DIMENSION_SIMPLE_MODE = 3,
  EXCLUDE_PARTY_SIMPLE_MODE = 4, EXCLUDE_GUILD_SIMPLE_MODE = 5, FAR_PC_SIMPLE_MODE = 6,
  EXCLUDE_PKER_SIMPLE_MODE = 7,
};

enum class PKType : int {
  Peace = 0, FreePK = 1, TogglePK = 2, GuildPK = 3, WaitingRoom = 4, DementionFreePK = 5,
  DementionTogglePK = 6, AllianceFreePK = 7, AllianceTogglePK = 8, onlyBattlegroup = 9,
};


enum class CameraAttentionType : int {
  DEFAULT = 0, SPAWN_DIRECTION = 1, BUTTON_DIRECTION = 2, QUEST_DIRECTION = 3, AREA_CAMERA = 4,
};

// The index of a portal inside its capsule: the ordinary numbered ones,
// the skill and tower portals and the portals of the content stages.
enum PortalIndex : int {
  NONE_0 = 0, PORTAL01_1 = 1, PORTAL02_2 = 2, PORTAL03_3 = 3, PORTAL04_4 = 4, PORTAL05_5 = 5, PORTAL06_6 = 6,
  PORTAL07_7 = 7, PORTAL08_8 = 8, POCKET_IN_9 = 9, POCKET_OUT_10 = 10, CHECK_JUMPGATE = 32, SKILL01_101 = 101,
  SKILL02_102 = 102, SKILL03_103 = 103, SKILL04_104 = 104, SKILL05_105 = 105, TTOWER_START_1001 = 1001,
  TTOWER_END_1002 = 1002, TTOWER_BOSSIN_1003 = 1003, TTOWER_BOSSOUT_1004 = 1004, TTOWER_BOSSFAILED_1005 = 1005,
  TTOWER_DUNGEON_100000 = 100000, ANCIENT_100001 = 100001, INDUNGEON_100002 = 100002, INFINITY_100003 = 100003,
  PRIVATE_STAGE_IN_100006 = 100006, PRIVATE_STAGE_OUT_100007 = 100007,
  PRIVATE_STAGE_NEIGHBOR_01_1_100008 = 100008, PRIVATE_STAGE_NEIGHBOR_01_2_100009 = 100009,
  PRIVATE_STAGE_NEIGHBOR_02_1_100010 = 100010, PRIVATE_STAGE_NEIGHBOR_02_2_100011 = 100011,
  PRIVATE_STAGE_NEIGHBOR_03_1_100012 = 100012, PRIVATE_STAGE_NEIGHBOR_03_2_100013 = 100013,
  PRIVATE_STAGE_NEIGHBOR_04_1_100014 = 100014, PRIVATE_STAGE_NEIGHBOR_04_2_100015 = 100015,
  PRIVATE_STAGE_NEIGHBOR_05_1_100016 = 100016, PRIVATE_STAGE_NEIGHBOR_05_2_100017 = 100017,
  ROOM_TYPE_PORTAL_INDEX_PVP_STAGE_A_IN_100018 = 100018,
  ROOM_TYPE_PORTAL_INDEX_PVP_STAGE_A_OUT_100019 = 100019,
  ROOM_TYPE_PORTAL_INDEX_PVP_STAGE_B_IN_100020 = 100020,
  ROOM_TYPE_PORTAL_INDEX_PVP_STAGE_B_OUT_100021 = 100021, SOLO_ONLY_100022 = 100022,
  ROOM_TYPE_PORTAL_INDEX_TTOWER_SAVE_DUNGEON_100023 = 100023,
  ROOM_TYPE_PORTAL_INDEX_ORDEAL_TOWER_IN_10024 = 100024, ROOM_TYPE_PORTAL_INDEX_CASINO_IN_100025 = 100025,
  ROOM_TYPE_PORTAL_INDEX_CASINO_TABLE_100026 = 100026,
  ROOM_TYPE_PORTAL_INDEX_PRIVATE_STAGE_REWIND_100027 = 100027, ROOM_TYPE_PORTAL_INDEX_PVP_WAIT_IN = 100028,
  MAX = 999999,
};

// Graphics levels of the settings.
enum class GraphicsLevel : int { LOWEST = 0, LOW = 1, MIDDLE = 2, HIGH = 3, ULTRA = 4, MAX = 5 };

// What a capsule template carries beside the map data: the broadcast of its
// field boss, its route, its group, its content stage and the conditions
// of its monster waves.
enum class AlramBroadCasting : int { NONE = 0, SERVER = 1 };
enum class RouteType : int { NORMAL = 0, MANY_PLAYER = 1 };
enum class CapsuleGroup : int {
  NONE = 0, GROUP_1 = 1, GROUP_2 = 2, GROUP_3 = 3, GROUP_4 = 4, GROUP_5 = 5, GROUP_6 = 6, GROUP_7 = 7,
  GROUP_8 = 8, GROUP_9 = 9, MAX = 10,
};
enum class ContentStageKey : int {
  NONE = 0, FIELD = 1, TOWER = 2, INSTANCE_ONE = 3, INSTANCE_THREE = 4, INSTANCE_DAILY = 5, HOUSING = 6, PVP = 7,
};
enum class WaveConditionType : int {
  CAPSULE_START = 0, TRIGGER_ENTER = 1, TRIGGER_EXIT = 2, GROUP_KILL = 3, MONSTER_KILL = 4, WAVE_BEGIN = 5,
};
