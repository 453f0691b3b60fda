#pragma once

// The alliance battle's protocol values.

// Stage of the war map's battle.
struct PROTO_ALLIANCE_BATTLE_STAGE_STATUS {
  static constexpr int PROTO_ALLIANCE_BATTLE_STAGE_STATUS_NONE = 0;
  static constexpr int PROTO_ALLIANCE_BATTLE_STAGE_STATUS_WAIT = 1;       // waiting for enough players
  static constexpr int PROTO_ALLIANCE_BATTLE_STAGE_STATUS_COUNTDOWN = 2;  // before the start
  static constexpr int PROTO_ALLIANCE_BATTLE_STAGE_STATUS_PLAY = 3;
  static constexpr int PROTO_ALLIANCE_BATTLE_STAGE_STATUS_FINISH = 4;  // over, result shown
};

// State of one occupation point.
struct ALLIANCE_BATTLE_OCUPANCY_ACTOR_STATUS {
  static constexpr int ALLIANCE_BATTLE_OCUPANCY_ACTOR_STATUS_NONE = 0;  // held by nobody
  static constexpr int ALLIANCE_BATTLE_OCUPANCY_ACTOR_STATUS_ING = 1;   // being captured
  static constexpr int ALLIANCE_BATTLE_OCUPANCY_ACTOR_STATUS_OCCUPATION = 2;
};

// Actions of cs_alliance_battle_action_req.
struct ALLIANCE_BATTLE_ACTION_TYPE {
  static constexpr int ALLIANCE_BATTLE_ACTION_TYPE_ENTER = 1;
  static constexpr int ALLIANCE_BATTLE_ACTION_TYPE_EXIT = 2;
  static constexpr int ALLIANCE_BATTLE_ACTION_GUILD_LIST = 3;
};
