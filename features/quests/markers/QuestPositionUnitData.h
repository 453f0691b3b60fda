#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

// The target points of a quest within one map piece: the piece's id, stage
// type and position, and per point its position and its marker's id.
struct QuestPositionUnitData {
  std::string cuid;
  int stage_type = 0;  // StageType: FIELD 0, DUNGEON 1, TOWN 2, POCKET 3, UNION 4, UNKNOWN 5, INSTANCE 6
  engine::Vector3 cpos;
  std::vector<engine::Vector3> pos;
  std::vector<std::string> guid;  // one per point: "{quest}_{position}_{unit}_{point}"
};
