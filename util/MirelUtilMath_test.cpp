/*
 * Pins the results of the angle, curve, damping and seeded random helpers and of the easing
 * curves, mainly at range ends, ties and degenerate input. The tests call static functions with
 * literal values and share no state, so they can run in any order. Results that pass through
 * trigonometry or a root are mostly compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "util/MirelTweenUtil.h"
#include "util/MirelUtil.h"

namespace {

using engine::Vector3;
using M = MirelUtil;

TEST(MirelUtilAngles, WrapNormalizeAndCompare) {
  EXPECT_FLOAT_EQ(M::WrapAngle(190), -170);
  // The two functions differ here: WrapAngle leaves -270 alone, NormalizeAngle turns it into 90.
  EXPECT_FLOAT_EQ(M::WrapAngle(-270), -270);
  EXPECT_FLOAT_EQ(M::NormalizeAngle(-270), 90);
  EXPECT_FLOAT_EQ(M::NormalizeAngle(540), 180);
  EXPECT_TRUE(std::isinf(M::NormalizeAngle(INFINITY)));  // returns instead of looping
  EXPECT_FLOAT_EQ(M::LimitAngle360(-370), -10);
  // The pair lies 20 degrees apart across the 180 seam, and the threshold itself still counts.
  EXPECT_TRUE(M::IsAngleDifferenceGreaterThan(170, -170, 20));
  EXPECT_FALSE(M::IsAngleDifferenceGreaterThan(170, -170, 21));
  struct Case {
    int in, out;
  };
  // The ties show the rounding to even: 135 is 1.5 quarter turns and goes up to 2, while 225 is
  // 2.5 and goes down to 2.
  for (Case c : {Case{44, 0}, Case{46, 90}, Case{-45, 0}, Case{45, 0}, Case{135, 180}, Case{225, 180}, Case{-135, -180}})
    EXPECT_EQ(M::ModifyRotate90(c.in), c.out) << c.in;
}

TEST(MirelUtilAngles, SignedAnglesAndBearing) {
  Vector3 fz(0, 0, 1), px(1, 0, 0), nx(-1, 0, 0);
  EXPECT_EQ(M::AngleDir(fz, px, Vector3::Up()), 1);
  EXPECT_NEAR(M::ContAngle180(fz, nx), -90, 1e-3);
  EXPECT_NEAR(M::ContAngle360(fz, nx), 270, 1e-3);
  // Equal directions must read as 0, not 360.
  EXPECT_NEAR(M::ContAngle360(fz, fz), 0, 1e-3);
  EXPECT_NEAR(M::ContAngle360(Vector3::Zero(), px), 0, 1e-6);
  EXPECT_NEAR(M::GetDgreeFromPosition({1, 0, 0}, {}), 90, 1e-3);
  EXPECT_NEAR(M::GetDgreeFromPosition({0, 0, -1}, {}), 180, 1e-3);
  EXPECT_NEAR(M::GetDgreeFromPosition({-1, 0, 0}, {}), 270, 1e-3);
  EXPECT_NEAR(M::GetDgreeFromPosition({0, 0, 1}, {}), 360, 1e-3);
  EXPECT_NEAR(M::GetDgreeFromPosition({}, {}), 270, 1e-3);
  // The result is a rotation, so it is checked by turning the first vector onto the second.
  Vector3 turned = M::ContAngleTwoVector(fz, px) * fz;
  EXPECT_NEAR(turned.x, 1, 1e-5);
}

TEST(MirelUtilCurves, CurvePosAndBezier) {
  // At ratio 0 the upward offset is already at its full 3, while the sideways one below is still
  // 0.
  Vector3 up = M::GetCurvePos({}, {10, 0, 0}, CurveDir::Up, 0, 3);
  EXPECT_NEAR(up.y, 3, 1e-5);
  Vector3 right = M::GetCurvePos({}, {10, 0, 0}, CurveDir::Right, 0, 3);
  EXPECT_NEAR(right.Magnitude(), 0, 1e-5);
  Vector3 half = M::GetCurvePos({}, {0, 0, 10}, CurveDir::Right, 0.5f, 3);  // turned +90 about y: toward +x
  EXPECT_NEAR(half.x, 3, 1e-4);
  EXPECT_NEAR(half.z, 5, 1e-4);
  EXPECT_FLOAT_EQ(M::CalculateBezier(0.0f, 1.0f, 0.0f, 0.5f), 0.5f);
  auto arr = M::Vector3ToFloatArray({1, 2, 3});
  EXPECT_EQ(arr[2], 3);
}

TEST(MirelUtilDamper, Damp) {
  EXPECT_FLOAT_EQ(M::Damper::Damp(5, 0, 0.1f), 5);
  EXPECT_FLOAT_EQ(M::Damper::Damp(5, 1, 0), 0);
  EXPECT_NEAR(M::Damper::Damp(5, 1, 1), 4.95f, 1e-4);
  EXPECT_NEAR(M::Damper::DecayConstant(1, 0.01f), 4.6051702f, 1e-5);
  EXPECT_NEAR(M::Damper::Decay(1, 4.6051702f, 1), 0.01f, 1e-5);
  // The middle axis has a damp time of 0 and so returns its whole 5 at once, independent of its
  // neighbours.
  Vector3 v = M::Damper::Damp(Vector3(5, 5, 5), Vector3(1, 0, 1), 1);
  EXPECT_FLOAT_EQ(v.y, 5);
}

TEST(MirelUtilRandom, SeededDrawsRepeatAndStayInRange) {
  // Zero and a negative seed are included because the seed is converted to unsigned.
  for (int seed : {0, 1, 42, -7}) {
    int a = M::RandomRangeSeed(seed, 3, 9);
    EXPECT_EQ(a, M::RandomRangeSeed(seed, 3, 9));
    EXPECT_GE(a, 3);
    EXPECT_LE(a, 9);
  }
  // A range of one value must return that value.
  EXPECT_EQ(M::RandomRangeSeed(5, 4, 4), 4);
  // Fixed algorithm: the same value on every device and run.
  EXPECT_EQ(M::RandomRangeSeed(1, 0, 999), static_cast<int>(1791095845u % 1000u));
}

TEST(MirelTweenUtil, EndsMidpointsAndNames) {
  using T = MirelTweenUtil;
  using F = float (*)(float, float, float);
  // EaseInExpo and EaseOutExpo are not in this table: they miss their ends by 2^-10 of the span,
  // about 0.003 for 2 to 5, which the tolerance of 1e-4 would reject. They are checked separately
  // below.
  F curves[] = {T::EaseInSine,  T::EaseOutSine,  T::EaseInOutSine,  T::EaseInQuad,    T::EaseOutQuad,
                T::EaseInOutQuad, T::EaseInCubic, T::EaseOutCubic, T::EaseInOutCubic, T::EaseInQuart,
                T::EaseOutQuart, T::EaseInOutQuart, T::EaseInQuint, T::EaseOutQuint, T::EaseInOutQuint,
                T::EaseInCirc,  T::EaseOutCirc,  T::EaseInOutCirc,  T::EaseInBack,    T::EaseOutBack,
                T::EaseInOutBack, T::EaseInElastic, T::EaseOutElastic, T::EaseInOutElastic, T::EaseInBounce,
                T::EaseOutBounce, T::EaseInOutBounce};
  for (F f : curves) {
    EXPECT_NEAR(f(2, 5, 0), 2, 1e-4);
    EXPECT_NEAR(f(2, 5, 1), 5, 1e-4);
    // Catches in-out curves whose two halves do not meet.
    EXPECT_NEAR(f(2, 5, 0.5f - 1e-5f), f(2, 5, 0.5f + 1e-5f), 2e-2);  // continuous at the middle
  }
  EXPECT_NEAR(T::EaseInExpo(0, 1, 0), std::pow(2.0f, -10.0f), 1e-6);
  EXPECT_NEAR(T::EaseOutExpo(0, 1, 1), 1 - std::pow(2.0f, -10.0f), 1e-6);
  EXPECT_FLOAT_EQ(T::EaseOutBounce(0, 1, 0.5f), 0.765625f);
  // Back curves dip below the start value, so users must accept results outside the given span.
  EXPECT_LT(T::EaseInBack(0, 1, 0.5f), 0);
  EXPECT_FLOAT_EQ(T::GetEaseTypeValue("EaseOutQuad", 0, 1, 0.5f), T::EaseOutQuad(0, 1, 0.5f));
  // The name matches in lower case too, and a time of 1.5 is held at the end value.
  EXPECT_FLOAT_EQ(T::GetEaseTypeValue("easeincirc", 0, 10, 1.5f), 10);
  EXPECT_FLOAT_EQ(T::GetEaseTypeValue("linear", 0, 10, 0.5f), 5);
  EXPECT_FLOAT_EQ(T::EaseLinear(0, 10, -1), 0);
  EXPECT_NEAR(T::outInCirc(1, 0, 1, 1), 1, 1e-5);
}

}  // namespace
