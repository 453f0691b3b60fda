#pragma once

#include <cstdint>

// Keys of the presentations that queue up instead of overlapping. Lower
// sequence keys are more urgent; sub keys order entries within a key.
class EventSquanceType {
 public:
  static constexpr std::int32_t SEQ_KEY_PLAYER_DEAD = 1;
  static constexpr std::int32_t SEQ_KEY_NEXT_FLOOR = 2;
  static constexpr std::int32_t SEQ_KEY_NEXT_CAMP = 3;
  static constexpr std::int32_t SEQ_KEY_QUEST_CUTSCENE = 4;
  static constexpr std::int32_t SEQ_KEY_QUEST = 5;
  static constexpr std::int32_t SEQ_KEY_GAME_ENTERY_EVENT = 6;
  static constexpr std::int32_t SEQ_KEY_MAP_TITLE = 7;
  static constexpr std::int32_t SEQ_KEY_COLLECTION_COMPLETE = 8;
  static constexpr std::int32_t SEQ_KEY_CONTENTS_OPEN = 9;

  // Sub keys of the game-entry events.
  static constexpr std::int32_t SUB_KEY_GAME_ENTER_MONTHLY_REWARD = 1;
  static constexpr std::int32_t SUB_KEY_GAME_ENTER_OFFLINE_REWARD = 2;
  static constexpr std::int32_t SUB_KEY_GAME_ENTER_EVENT_WEBVIEW = 3;
  static constexpr std::int32_t SUB_KEY_GAME_ENTER_LIMITED_PACKEGE = 4;
  static constexpr std::int32_t SUB_KEY_GAME_ENTER_CHAR_LEVEL_UP = 5;
  static constexpr std::int32_t SUB_KEY_GAME_ENTER_CHAR_CHANGE_BATTLE_POWER = 6;
  static constexpr std::int32_t SUB_KEY_GAME_ENTER_CHAR_SERVANT_LEVEL_UP = 7;
  static constexpr std::int32_t SUB_KEY_GAME_ENTER_CHAR_CHANGE_SERVANT_BATTLE_POWER = 8;
  static constexpr std::int32_t SUB_KEY_GAME_ENTER_POPUP_NOTICE = 9;
};
