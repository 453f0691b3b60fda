#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "util/StageType.h"

// The last known map position of a friend, as the world map draws it.
struct MirelCommunityLocationInfo {
  int type = 0;  // 1 for friends
  int floor = 0;
  std::string guid;
  std::string cuid;  // the capsule id
  std::string quest_id;
  std::string nickName;
  StageType stageType{};
  engine::Vector3 capsulePos;
  engine::Vector3 localPos;
};
