/*
 * Checks that request context numbers follow the clock yet still grow when it stands still or runs
 * back; the state is static, so Reset brackets the test.
 */
#include "util/MirelHelperState.h"

#include <gtest/gtest.h>

namespace {

TEST(MirelHelperStateTest, RequestContextsTruncateTheClockAndNeverRepeat) {
  MirelHelperState::Reset();
  MirelHelperState::SetRealtimeSinceStartup(0.0f);
  EXPECT_EQ(MirelHelperState::GetGenerateContext(), 0);
  EXPECT_EQ(MirelHelperState::GetGenerateContext(), 1);  // the same millisecond
  MirelHelperState::SetRealtimeSinceStartup(2.0009f);     // truncated, not rounded
  EXPECT_EQ(MirelHelperState::GetGenerateContext(), 2000);
  EXPECT_EQ(MirelHelperState::GetGenerateContext(), 2001);
  // 1000 is not above 2001, so 2001 + 1 is given.
  MirelHelperState::SetRealtimeSinceStartup(1.0f);        // a clock behind the last number
  EXPECT_EQ(MirelHelperState::GetGenerateContext(), 2002);
  MirelHelperState::Reset();
  EXPECT_EQ(MirelHelperState::GetGenerateContext(), 0);
  MirelHelperState::Reset();
}

}  // namespace
