#pragma once

#include <optional>
#include <string>
#include <vector>

// One tab of the party board's left tree: a group of tower floors, all the
// floors of a group or one floor (a tower tab), or a dungeon or one of its
// difficulties (a dungeon tab). `ID` is the tab's selection key.
class LeftTabData {
 public:
  int TowerKey = 0;  // 0 for dungeon tabs
  int MaxFloor = 0;
  int Floor = 0;
  int DungeonGroupIndex = 0;
  int DungeonID = 0;
  int DungeonLv = 0;
  bool DungeonLock = false;
  int ID = 0;
  bool IsParent = false;
  int sort = 0;
  std::string TabText;

  bool IsTowerData() const { return TowerKey != 0; }
  // The floors Floor to MaxFloor ascending; none when MaxFloor < Floor.
  std::optional<std::vector<int>> GetFloorList() const;
  void SetFloorData(int towerKey, int maxFloor, int floor);
  void SetDungeonData(int groupIndex, int id, int level);
};
