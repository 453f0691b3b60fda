#pragma once

#include "tests/cashshop/CashShopRoadTest.h"

// The server opens the weekend bundle for an hour (under a sub id of its
// own: the character's shown packages are kept by sub id) from the start.
class LimitedPackageEntryRoadTest : public CashShopRoadTest {
 protected:
  void SetUp() override;
};
