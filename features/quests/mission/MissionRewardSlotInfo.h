#pragma once

#include <string>

#include "data/rows/GameMissionInfo.h"

// One step of a mission tab's reward chain: the reward quest of the step,
// its mission rows, the item its icon shows, its place in the chain (from
// 1) and the number of completed missions at which its reward opens.
struct MissionRewardSlotInfo {
  std::string questID;
  GameMissionInfo::List missions;
  int missionItemKey = 0;
  int slotNumber = 0;
  int totalCount = 0;

  void Clear() {
    missionItemKey = 0;
    questID.clear();
    missions.clear();
  }
};
