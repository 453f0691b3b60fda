#pragma once

#include <vector>

#include "features/quests/markers/QuestPositionUnitData.h"

// Where a quest leads while it has one status: the tower and floor, and
// the map pieces with their target points.
struct QuestPositionData {
  int towerKey = 0;
  int floor = 0;
  int quest_status = 0;
  std::vector<QuestPositionUnitData> lstPositionUnitData;
};
