/*
 * Checks the amounts at and just past each limit, and that a step pays out once.
 */
#include "util/HoldStep.h"

#include <gtest/gtest.h>

namespace {

TEST(HoldStep, TheStepGrowsWithTheHeldTime) {
  struct Case {
    float held;
    int amount;
  };
  for (const Case& c : {Case{0.2f, 1}, Case{3.0f, 1}, Case{3.2f, 10}, Case{6.0f, 10}, Case{6.2f, 100}, Case{9.0f, 100},
                        Case{9.2f, 1000}, Case{60.0f, 1000}}) {
    EXPECT_EQ(HoldStep::AmountAt(c.held), c.amount) << c.held;
  }
}

TEST(HoldStep, EachStepOfTheHoldIsTakenOnce) {
  HoldStep step;
  EXPECT_EQ(step.Next(0.1f), 0);  // still the first step: nothing yet
  EXPECT_EQ(step.Next(0.25f), 1);
  EXPECT_EQ(step.Next(0.3f), 0);  // the same step again
  // 3.3 / 0.2 lands in step 16. The steps skipped since step 1 are not made up for: one call gives
  // one amount.
  EXPECT_EQ(step.Next(3.3f), 10);
  EXPECT_EQ(step.Next(3.3f), 0);
}

}  // namespace
