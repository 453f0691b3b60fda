#include "services/RequestContextSequence.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestContextSequenceTest, RequestContextsTruncateTheClockAndNeverRepeat) {
  RequestContextSequence contexts;
  EXPECT_EQ(contexts.Next(0.0f), 0);
  EXPECT_EQ(contexts.Next(0.0f), 1);     // the same millisecond
  EXPECT_EQ(contexts.Next(2.0009f), 2000);  // truncated, not rounded
  EXPECT_EQ(contexts.Next(2.0009f), 2001);
  EXPECT_EQ(contexts.Next(1.0f), 2002);  // a clock behind the last number
  contexts.Reset();
  EXPECT_EQ(contexts.Next(0.0f), 0);
}

}  // namespace
