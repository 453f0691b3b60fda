#pragma once

#include <cstdint>
#include <vector>

#include "world/capsule/WaveGroupCondition.h"

// One monster wave of a capsule template. The designers edit the repeat
// count in 0..20 and the delay in 0..200 seconds.
struct WaveInfo {
  static constexpr std::int32_t kMaxRepeatCount = 20;
  static constexpr float kMaxDelayTime = 200.0f;

  bool isRepeat = false;
  std::int32_t repeatCount = 0;
  float delayTime = 0.0f;
  std::vector<WaveGroupCondition> conditions;
};
