#pragma once

// The kinds of marker of the world map (MAX: no icon yet).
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
