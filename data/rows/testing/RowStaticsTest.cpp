/*
 * Runs the given reset around each test and logs only at Fatal until TearDown restores the level.
 */
#include "data/rows/testing/RowStaticsTest.h"

namespace rowtables {

RowStaticsTest::RowStaticsTest(void (*reset)()) : reset_(reset) {}

void RowStaticsTest::SetUp() {
  reset_();
  engine::Log::SetLevel(engine::LogLevel::Fatal);
}

void RowStaticsTest::TearDown() {
  reset_();
  engine::Log::SetLevel(previousLevel_);
}

}  // namespace rowtables
