#pragma once

#include <vector>

#include "engine/math/Random.h"

// In-place list helpers.
class Extensions {
 public:
  // Fisher-Yates from the end with the engine's process-wide generator;
  // 0 or 1 elements draw nothing.
  template <typename T>
  static void Shuffle(std::vector<T>& values) {
    engine::Random::Shuffle(values);
  }
};
