#pragma once

#include <optional>

#include "engine/math/Vector3.h"

// What an actor reads of one effect of a buff (MirelBuffEffect): its first
// value (milliseconds), its position, and the third type value of its buff
// row (none without a row).
struct MirelBuffEffect {
  int value1 = 0;
  engine::Vector3 buffPosition;
  std::optional<double> buffTypeValue03;
};
