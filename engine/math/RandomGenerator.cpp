/*
 * Turns a four-word state into random words, and those into floats, bounded integers and points in
 * or on unit shapes. NextUInt advances the state and the other draws reach it through value() or
 * Below(), so one extra draw shifts what follows. Bounded integers and points use rejection, so
 * the words consumed per call can vary.
 */
#include "engine/math/RandomGenerator.h"

#include <cmath>

namespace engine {

void RandomGenerator::InitState(int seed) {
  // Each word from the one before, so nearby seeds spread out.
  state_.s0 = static_cast<std::uint32_t>(seed);
  state_.s1 = state_.s0 * 1812433253u + 1u;
  state_.s2 = state_.s1 * 1812433253u + 1u;
  state_.s3 = state_.s2 * 1812433253u + 1u;
  if ((state_.s0 | state_.s1 | state_.s2 | state_.s3) == 0) state_.s3 = 1u;
}

void RandomGenerator::SetState(const State& state) {
  state_ = state;
  // From four zero words NextUInt would return zero forever.
  if ((state_.s0 | state_.s1 | state_.s2 | state_.s3) == 0) state_.s3 = 1u;  // the one stuck state
}

std::uint32_t RandomGenerator::NextUInt() {
  std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
  state_.s0 = state_.s1;
  state_.s1 = state_.s2;
  state_.s2 = state_.s3;
  state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
  return state_.s3;
}

// The mask keeps 23 bits, which a float holds exactly; the largest, 8388607, gives exactly 1.
float RandomGenerator::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float RandomGenerator::Range(float min, float max) { return min + (max - min) * value(); }

std::uint32_t RandomGenerator::Below(std::uint32_t n) {
  // For n = 3 the limit is 1: v = 0 is redrawn, leaving 4294967295 values, a multiple of 3.
  const std::uint32_t limit = static_cast<std::uint32_t>((std::uint64_t{1} << 32) % n);
  std::uint32_t v = 0;
  do {
    v = NextUInt();
  } while (v < limit);  // the low remainder is dropped; what is left divides evenly
  return v % n;
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since max - min can exceed an int.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

Vector3 RandomGenerator::insideUnitSphere() {
  while (true) {
    const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

Vector2 RandomGenerator::insideUnitCircle() {
  while (true) {
    const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

Vector3 RandomGenerator::onUnitSphere() {
  while (true) {
    const Vector3 p = insideUnitSphere();
    const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    // Near the centre the length is too small to divide by, so another point is drawn.
    if (len > 1e-4f) return Vector3(p.x / len, p.y / len, p.z / len);
  }
}

}  // namespace engine
