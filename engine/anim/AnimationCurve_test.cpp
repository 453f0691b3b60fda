/*
 * Checks straight and eased curves between their keys, beyond their ends and without keys.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

TEST(AnimationCurveTest, KeysAreInterpolatedAndHeldBeyondTheEnds) {
  // The slope is (0 - 1) / 2 = -0.5, so time 0.5 reads 1 - 0.25 = 0.75.
  const engine::AnimationCurve line = engine::AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 0.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 1.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.75f);
  EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 0.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(5.0f), 0.0f);
  // Flat slopes ease in and out: half way between the values at mid time.
  const engine::AnimationCurve ease({{1.0f, 0.0f}, {0.0f, 2.0f}});
  EXPECT_FLOAT_EQ(ease.keys().front().time, 0.0f) << "keys are sorted";
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 1.0f);
  // The weight of the first key is 2 * 0.015625 - 3 * 0.0625 + 1 = 0.84375, times 2 gives 1.6875.
  EXPECT_NEAR(ease.Evaluate(0.25f), 1.6875f, 1e-5f) << "the smooth step of a quarter, from 2 down to 0";
  EXPECT_FLOAT_EQ(engine::AnimationCurve().Evaluate(3.0f), 0.0f);
}

}  // namespace
