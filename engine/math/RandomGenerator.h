#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A seedable random generator (xorshift128). The algorithm and every
// mapping below are fixed, so one seed gives one sequence on every device.
// Code that must repeat a draw (the same seed, the same windows) keeps one
// of its own; Random holds the process-wide one.
class RandomGenerator {
 public:
  struct State {
    std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  explicit RandomGenerator(int seed = 0) { InitState(seed); }

  void InitState(int seed);
  State state() const { return state_; }
  void SetState(const State& state);

  std::uint32_t NextUInt();
  // Uniform in [0, 1], both ends included.
  float value();
  // Uniform in [min, max] (either order).
  float Range(float min, float max);
  // Uniform in [min, max); min when max <= min.
  int Range(int min, int max);
  // A point inside (or on) the sphere / circle of radius 1.
  Vector3 insideUnitSphere();
  Vector2 insideUnitCircle();
  // A point on the sphere of radius 1.
  Vector3 onUnitSphere();

  // Fisher-Yates from the last element down; 0 or 1 elements draw nothing.
  template <class T>
  void Shuffle(std::vector<T>& values) {
    for (std::size_t n = values.size(); n > 1; --n) {
      const std::size_t k = Below(static_cast<std::uint32_t>(n));
      std::swap(values[k], values[n - 1]);
    }
  }

 private:
  // Uniform in [0, n), without modulo bias; n > 0.
  std::uint32_t Below(std::uint32_t n);

  State state_;
};

}  // namespace engine
