#pragma once

#include <string_view>

// The play camera's modes; each state is keyed by one.
struct CameraMode {
  static constexpr int NONE = -1;
  static constexpr int NORMAL = 0;
  static constexpr int BIG_BOSS = 1;
  static constexpr int NPC_INTERACTION = 2;
  static constexpr int TELEPORT = 3;
  static constexpr int FIRST_PERSON = 4;
  static constexpr int AUTO = 5;
  static constexpr int FREEVIEW = 6;
  static constexpr int WORLDMAP = 7;
  static constexpr int PORTRAIT = 8;
  static constexpr int HOUSING = 9;
  static constexpr int LOOKAT_FIX = 10;
  static constexpr int CASINO_ROULETTE = 11;
  static constexpr int ATTENTION = 12;
  static constexpr int INSTANT_MAZE = 13;

  // A preset's mode string, compared exactly; any other string is NORMAL.
  static int FromPresetMode(std::string_view mode);
};
