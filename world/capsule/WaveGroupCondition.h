#pragma once

#include <string>

#include "world/capsule/CapsuleEnums.h"

// One condition of a monster wave of a capsule template.
struct WaveGroupCondition {
  WaveConditionType waveConditionType = WaveConditionType::CAPSULE_START;
  std::string conditionParam;
};
