#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

// Where a quest's targets are, as the server answered once per quest: per
// quest status a tower floor and its map pieces, each with its target
// points and one marker id per point ("quest_position_unit_point").
struct QuestPositionUnitData {
  std::string cuid;
  int stage_type = 0;
  engine::Vector3 cpos;
  std::vector<engine::Vector3> pos;
  std::vector<std::string> guid;
};

struct QuestPositionData {
  int towerKey = 0;
  int floor = 0;
  int quest_status = 0;
  std::vector<QuestPositionUnitData> lstPositionUnitData;
};

// One quest of the marker cache: stored once its answer came, active while
// it is in the client's quest list, with its marker number (0 before the
// answer, -1 when released).
struct QuestInfoData {
  bool isInit = false;
  bool isActived = false;
  std::string quest_id;
  int quest_number = 0;
  std::vector<QuestPositionData> lstPositionData;

  // The position record of the quest's current status; none when the quest
  // manager has no state for it or no record matches.
  const QuestPositionData* GetCurrentData() const;
};
