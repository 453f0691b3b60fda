#pragma once

#include <vector>

namespace engine {

// A value over time given by keys, each with its time, value and the
// slopes on either side: between two keys the value follows the cubic
// Hermite segment of their values and slopes; before the first key and
// after the last it stays at their values. A curve without keys reads 0.
class AnimationCurve {
 public:
  struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
  };

  AnimationCurve() = default;
  // The keys, sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
