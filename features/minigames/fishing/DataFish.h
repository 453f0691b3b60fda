#pragma once

#include <string>

#include "engine/math/Vector3.h"

// A fish that a fishing can catch: its display name and template address.
struct DataFish {
  std::string Name;
  std::string ModelPath;
  engine::Vector3 Pos;
  engine::Vector3 Scale;
};
