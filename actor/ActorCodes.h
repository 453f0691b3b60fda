#pragma once

// The small vocabularies of the actors: named 32-bit codes with fixed
// values. Several travel in server records or index tables, so numberings
// with gaps stay as they are.

// The kind of an actor (MirelActor::ActorTypeValue).
struct ActorType {
  static constexpr int PC = 0;
  static constexpr int NPC = 1;
  static constexpr int MONSTER = 2;
  static constexpr int SHADOW = 3;
  static constexpr int OBJECT = 4;
  static constexpr int ARTIFACT = 5;
  static constexpr int STONE_SHADOW = 6;
  static constexpr int STONE_MONSTER = 7;
  static constexpr int BIGBOSS = 8;
  static constexpr int TOWER = 9;
  static constexpr int GATHER = 10;
  static constexpr int POCKET_MONSTER = 11;
  static constexpr int TRAP = 12;
  static constexpr int PARTY_MONSTER = 13;
  static constexpr int CAPSULE = 14;
  static constexpr int DEATH_SHADOW = 15;
  static constexpr int GATHER_QUEST = 16;
  static constexpr int BUILD_NPC = 17;
  static constexpr int BATTLE_SHADOW = 18;
  static constexpr int WAYPOINT = 19;
  static constexpr int MONSTER_Q = 20;
  static constexpr int INSTANT_DUNGEON_INDOOR_NPC = 21;
  static constexpr int DUMMY_INVENTORY = 22;
  static constexpr int DUMMY_LOBBY = 23;
  static constexpr int NONE = 24;
};

// Keys of an actor's state machine; 7, 8, 10, 11 and 12 are not used.
struct MirelActorStateType {
  static constexpr int Move = 0;
  static constexpr int Idle = 1;
  static constexpr int Dead = 2;
  static constexpr int Attack = 3;
  static constexpr int Attack_End = 4;
  static constexpr int Skill = 5;
  static constexpr int Skill_Casting = 6;
  static constexpr int MoveTarget = 9;
  static constexpr int Abnormal = 13;
  static constexpr int Fishing = 14;
  static constexpr int Emotion = 15;
  static constexpr int Jump = 16;
  static constexpr int JumpLong = 17;
  static constexpr int CutNaviMove = 18;
  static constexpr int GroggyState = 19;
  static constexpr int Revive = 20;
  static constexpr int Teleport = 21;
  static constexpr int Max = 22;
};

// The state the server reports for an actor.
struct ServerActorState {
  static constexpr int Idle = 0;
  static constexpr int Dead = 1;
  static constexpr int Sleep = 2;
  static constexpr int Invincible = 3;
  static constexpr int Transparent = 4;
  static constexpr int ViewScene = 5;
  static constexpr int Spawning = 6;
  static constexpr int BeGather = 7;
  static constexpr int ViewScene_Skip = 8;
  static constexpr int ActiveWaypoint = 9;
  static constexpr int InProduction = 10;
  static constexpr int PrivateShop = 11;
  static constexpr int Groggy = 12;
  static constexpr int None = -1;
};

// What the server allows an actor to do next.
struct ServerActorStateAction {
  static constexpr int Ready = 0;
  static constexpr int Move_Impossible = 1;
  static constexpr int Moving = 2;
  static constexpr int AttackUse = 3;
  static constexpr int SkillUse = 4;
  static constexpr int SkillMove = 5;
  static constexpr int SkillCasting = 6;
};

// Why the server removes an actor.
struct ActorRemoveReason {
  static constexpr int LOG_OUT = 0;
  static constexpr int OFFLINE = 1;
  static constexpr int MOVE_CAPSULE = 2;
  static constexpr int DEATH = 3;
  static constexpr int REMOVE_NPC = 4;
  static constexpr int REMOVE_DAY_MONSTER = 5;
  static constexpr int REMOVE_NIGHT_MONSTER = 6;
  static constexpr int DO_NOT_CLEAR_DEAD_BODY = 7;
  static constexpr int BOSS_CLEAR = 8;
  static constexpr int SHIFT_MOVE = 9;
};

// Slots of an actor model's parts: equipment parts below PARTS_MAX, then
// the further slots of the model's asset bundle (BASE0 holds the body).
struct ModelPartsType {
  static constexpr int FACE = 0;
  static constexpr int HEAD = 1;
  static constexpr int BODY = 2;
  static constexpr int ARM = 3;
  static constexpr int LEG = 4;
  static constexpr int BONE = 5;
  static constexpr int WEAPON = 6;
  static constexpr int SHIELD = 7;
  static constexpr int CAPE = 8;
  static constexpr int HAIR = 9;
  static constexpr int BOOK = 10;
  static constexpr int PARTS_MAX = 11;
  static constexpr int BASE0 = 12;
  static constexpr int BASE1 = 13;
  static constexpr int BASE2 = 14;
  static constexpr int BASE3 = 15;
  static constexpr int BASE4 = 16;
  static constexpr int BASE5 = 17;
  static constexpr int BASE6 = 18;
  static constexpr int BASE7 = 19;
  static constexpr int BASE8 = 20;
  static constexpr int BASE9 = 21;
  static constexpr int BASE10 = 22;
  static constexpr int COMBINE = 23;
  static constexpr int MAX = 24;
};

// Bits of an item row's itemDivision.
struct ItemDivision {
  static constexpr int EQUIP_ABLE = 1;
  static constexpr int EQUIP_ABLE_MODEL = 2;
};

// How a placed skill effect is oriented.
struct SkillEffectRotateType {
  static constexpr int NONE = 0;
  static constexpr int TARGET = 1;
};


// What the culling decides for an actor. No code has the value 1.
struct ActorCullingType {
  static constexpr int ALWAYS_SHOW = 0;
  static constexpr int SHOW = 2;
  static constexpr int HIDE = 3;
};

// Bits of the model-enable mask: the model is active only while all are set.
struct ModelEnableType {
  static constexpr int SERVER = 4;
  static constexpr int CLIENT = 8;
  static constexpr int CUTSCENE = 16;
  static constexpr int ROULLET_ROOM = 32;
  static constexpr int SCREEN_SHOT = 64;
  static constexpr int ALL = 124;
};

// Bits of the render mask: the model renders only while both are set.
struct ModelRenderType {
  static constexpr int MODEL_CULL = 4;
  static constexpr int SKILL = 8;
  static constexpr int ALL = 12;
};

// The model's activity and rendering states.
struct ModelVisibleState {
  static constexpr int VISIBLE_NONE_ACTIVE = 0;
  static constexpr int VISIBLE_DEACTIVE = 1;
  static constexpr int VISIBLE_ACTIVE = 2;
};

// How a removal without delay ends: only Summon parks the actor.
struct TemporaryActorType {
  static constexpr int Normal = 0;
  static constexpr int Summon = 1;
  static constexpr int All = 2;
  static constexpr int None = 3;
};

// What a model load is for.
struct ActorSpawnType {
  static constexpr int CONTROL_ACTOR = 0;
  static constexpr int DEFAULT_ACTOR = 1;
  static constexpr int DUMMY_ACTOR = 2;
  static constexpr int DUMMY_SKILL_TEST_ACTOR = 3;
  static constexpr int CROP_ACTOR = 4;
  static constexpr int NONE = 5;
};

// How a server actor entered the field.
struct ServerEnterMoveType {
  static constexpr int Normal = 0;
  static constexpr int New = 1;
  static constexpr int Reconnect = 2;
  static constexpr int Party = 3;
  static constexpr int FastMove = 4;
  static constexpr int WayPointMove = 5;
  static constexpr int Skill = 6;
  static constexpr int Shift = 7;
  static constexpr int ReviveAfterDeath = 8;
  static constexpr int NextFloor = 9;
  static constexpr int None = 10;
};

// Load states of a model and its parts.
struct LoadStatus {
  static constexpr int None = 0;
  static constexpr int Ready = 1;
  static constexpr int Loading = 2;
  static constexpr int Loaded = 3;
};

// The idle state's play types (DoIdle).
struct IdleStatePlayType {
  static constexpr int PLAY_ANIM_IDLE = 0;
  static constexpr int PLAY_ANIM_IDLE_TOWN = 1;
  static constexpr int FORCE_IDLE = 2;
  static constexpr int None = 3;
};
