#pragma once

// What a world map icon or list row stands for (MAX: no icon yet); per-kind
// arrays of the world map's marks are indexed by it.
enum class WorldmapIconType : int {
  MY = 0,
  FRIEND = 1,
  PARTY = 2,
  QUEST_ACTIVE = 3,
  QUEST_COMPLETABLE = 4,
  NPC = 5,
  MOVE_POINT = 6,
  MAX = 7,
};
