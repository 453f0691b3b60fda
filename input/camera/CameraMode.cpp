/*
 * Maps a camera preset's mode string to its number by walking a small fixed table, the first match
 * winning.
 */
#include "input/camera/CameraMode.h"

#include <array>
#include <utility>

int CameraMode::FromPresetMode(std::string_view mode) {
  // Two strings share NORMAL, and FIRST_PERSON has no row, so no preset string leads to it.
  static constexpr std::array<std::pair<std::string_view, int>, 14> kModes{{
      {"normal", NORMAL},
      {"null", NORMAL},
      {"watching", AUTO},
      {"boss", BIG_BOSS},
      {"npc", NPC_INTERACTION},
      {"teleport", TELEPORT},
      {"freeview", FREEVIEW},
      {"worldmap", WORLDMAP},
      {"portrait", PORTRAIT},
      {"housing", HOUSING},
      {"follow_boss", LOOKAT_FIX},
      {"roulette_bet", CASINO_ROULETTE},
      {"attention", ATTENTION},
      {"instant_maze0", INSTANT_MAZE},
  }};
  for (const auto& [name, value] : kModes) {
    if (name == mode) return value;
  }
  return NORMAL;
}
