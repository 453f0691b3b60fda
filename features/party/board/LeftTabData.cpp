/*
 * Fills a tab with either tower floors or a dungeon, and expands its floor range on demand.
 */
#include "features/party/board/LeftTabData.h"

std::optional<std::vector<int>> LeftTabData::GetFloorList() const {
  if (MaxFloor < Floor) return std::nullopt;
  std::vector<int> floors;
  for (int floor = Floor; floor <= MaxFloor; ++floor) floors.push_back(floor);
  return floors;
}

// The upper floor comes before the lower one, so 25, 21 covers five floors.
void LeftTabData::SetFloorData(int towerKey, int maxFloor, int floor) {
  TowerKey = towerKey;
  MaxFloor = maxFloor;
  Floor = floor;
}

void LeftTabData::SetDungeonData(int groupIndex, int id, int level) {
  DungeonGroupIndex = groupIndex;
  DungeonID = id;
  DungeonLv = level;
}
