#pragma once

#include <string>
#include <vector>

#include "world/capsule/WaveInfo.h"

// A group of monster waves of a capsule template.
struct WaveGroupInfo {
  std::string waveGroupId;
  std::string desc;
  float lifeTime = 0.0f;
  std::vector<WaveInfo> waves;
};
