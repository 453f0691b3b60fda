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

// The index of a portal inside its capsule (the ordinary numbered ones and
// the few that code names).
enum PortalIndex : int {
  NONE_0 = 0, PORTAL01_1 = 1, PORTAL02_2 = 2, PORTAL03_3 = 3, PORTAL04_4 = 4, PORTAL05_5 = 5,
  PORTAL06_6 = 6, PORTAL07_7 = 7, PORTAL08_8 = 8, POCKET_IN_9 = 9, POCKET_OUT_10 = 10,
  CHECK_JUMPGATE = 32, PRIVATE_STAGE_OUT_100007 = 100007, MAX = 999999,
};

// Graphics levels of the settings.
enum class GraphicsLevel : int { LOWEST = 0, LOW = 1, MIDDLE = 2, HIGH = 3, ULTRA = 4, MAX = 5 };
