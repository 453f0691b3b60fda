#pragma once

#include <string>

#include "engine/math/Vector3.h"

// An NPC of a tower floor: its key, id, capsule, the capsule's position and
// its position inside the capsule.
struct TTowerNPCInfoData {
  int actor_key = 0;
  std::string guid;
  std::string cuid;
  engine::Vector3 cpos;
  engine::Vector3 local_pos;
};
