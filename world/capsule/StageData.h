#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "world/capsule/CapsuleEnums.h"

// One stage of the stage table: a larger area whose 2D offset moves every
// capsule of it (x to world x, y to world z).
struct StageData {
  std::string suid;
  std::string couid;
  std::string name;
  std::string tagId;
  StageType stype = StageType::FIELD;
  engine::Vector2 position;
  engine::Vector3 centerPosition;
  bool alwaysProjectionLight = false;
  std::int32_t floor = 0;
  std::string mainBGM;
  std::string battleBGM;
  std::string mainSE;
  std::int32_t summonNum = 0;

  bool IS_VALID() const { return !suid.empty(); }
};
