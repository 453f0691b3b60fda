#pragma once

// Which kind of dungeon group the instant dungeon window shows; the value
// name is also the resource-bar option of the window's top bar.
enum class DungeonShowType : int {
  MAIN = 0,
  ALLONE_DUNGEON = 1,
  PARTY_DUNGEON = 2,
  DAYIL_DUNGEON = 3,
  NONE = 4,
};
