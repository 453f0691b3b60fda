#pragma once

#include "features/worldmap/map/WorldmapIconType.h"

// The marker bits of a capsule's head info: bit t + 2 for the icon type t
// of MY to NPC.
enum class WorldmapIconFlag : int {
  NONE = 0,
  MY = 4,
  FRIEND = 8,
  PARTY = 16,
  QUEST_ACTIVE = 32,
  QUEST_COMPLETABLE = 64,
  NPC = 128,
  ALL = 252,
};

inline constexpr WorldmapIconFlag FlagOf(WorldmapIconType type) {
  return static_cast<WorldmapIconFlag>(4 << static_cast<int>(type));
}
inline constexpr bool HasFlag(WorldmapIconFlag flags, WorldmapIconFlag bit) {
  return (static_cast<int>(flags) & static_cast<int>(bit)) != 0;
}
