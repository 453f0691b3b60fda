#pragma once

#include <vector>

#include "engine/math/RandomGenerator.h"

namespace engine {

// The process-wide random generator, for draws that need not repeat. It is
// seeded from the system at first use; InitState makes it repeatable (tests).
// Main thread only. Code that must repeat its draws keeps a RandomGenerator
// of its own and leaves this one alone.
class Random {
 public:
  static void InitState(int seed) { generator().InitState(seed); }
  static RandomGenerator::State state() { return generator().state(); }
  static void SetState(const RandomGenerator::State& s) { generator().SetState(s); }

  static float value() { return generator().value(); }
  static float Range(float min, float max) { return generator().Range(min, max); }
  static int Range(int min, int max) { return generator().Range(min, max); }
  static Vector3 insideUnitSphere() { return generator().insideUnitSphere(); }
  static Vector2 insideUnitCircle() { return generator().insideUnitCircle(); }
  static Vector3 onUnitSphere() { return generator().onUnitSphere(); }
  template <class T>
  static void Shuffle(std::vector<T>& values) {
    generator().Shuffle(values);
  }

  static RandomGenerator& generator();
};

}  // namespace engine
