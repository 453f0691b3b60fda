#pragma once

namespace engine {

// A particle value: a constant, a random pick between two constants, or a
// curve (or two) scaled by a multiplier. Curves are not evaluated here;
// their largest value is taken as the multiplier.
struct MinMaxCurve {
  enum class Mode { Constant, TwoConstants, Curve, TwoCurves };

  Mode mode = Mode::Constant;
  float constantMin = 0.0f;
  float constantMax = 0.0f;  // the constant, or the larger of two
  float curveMultiplier = 1.0f;

  static MinMaxCurve Constant(float v) { return {Mode::Constant, v, v, 1.0f}; }
  static MinMaxCurve TwoConstants(float min, float max) { return {Mode::TwoConstants, min, max, 1.0f}; }
  float constant() const { return constantMax; }
  // The largest value it can take.
  float Max() const { return mode == Mode::Constant || mode == Mode::TwoConstants ? constantMax : curveMultiplier; }
};

}  // namespace engine
