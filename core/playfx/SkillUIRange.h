#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

// Ground range decal kinds and colours of the fired skill ranges.
enum class SkillUIRangeType : int { SelfCircle = 0, Angle = 1, Circle = 2, TargetCircle = 3, Rectangle = 4 };
enum class SkillUIRangeColorType : int { Enemy = 0, Ally = 1 };

// One range shown for an owner (MirelFiredSkillRangeManager.Show); times in
// seconds.
struct SkillUIRange {
  std::int64_t owner = 0;
  std::int64_t target = 0;
  SkillUIRangeType type = SkillUIRangeType::Circle;
  SkillUIRangeColorType color = SkillUIRangeColorType::Ally;
  float scale = 0.0f;
  float width = 0.0f;
  float angle = 0.0f;
  engine::Vector3 position;
  float startDelay = 0.0f;
  float remainTime = 0.0f;
  float totalTime = 0.0f;
  float rotation = 0.0f;
  bool fadeOut = false;
  int viewType = 0;
  int subType = 0;
};
