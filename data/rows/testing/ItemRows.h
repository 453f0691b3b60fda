#pragma once

#include <gtest/gtest.h>

#include "tools/tablebuilder/FixtureTables.h"

// The item row tests: fixture tables of their own, the item classes' caches
// and shared rows blank.
class ItemRows : public ::testing::Test {
 protected:
  void SetUp() override;

  tablebuilder::FixtureTables tables;
};
