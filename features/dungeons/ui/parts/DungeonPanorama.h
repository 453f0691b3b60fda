#pragma once

#include <string>

// The address of a dungeon's large panorama picture, chosen by its dungeon
// group (a default picture for any other group).
class DungeonPanorama {
 public:
  static std::string PathOf(int dungeonID);
};
