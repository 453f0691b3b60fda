#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace rowtables {

// A test over fixture tables of its own, with the row classes' static state
// put back as at start-up before and after it. The fixture files hold only
// a test's own tables; the store's lines about the others are not shown.
class RowStaticsTest : public ::testing::Test {
 protected:
  explicit RowStaticsTest(void (*reset)());
  void SetUp() override;
  void TearDown() override;

  engine::LogLevel previousLevel_ = engine::Log::Level();

  tablebuilder::FixtureTables tables;

 private:
  void (*reset_)();
};

}  // namespace rowtables
