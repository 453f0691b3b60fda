#pragma once

#include "tests/support/LocalRoadTest.h"

// Road tests of the private land: the main road's scenario with the
// character's land as the test gives it (none: the scenario's own).
class LandRoadTest : public LocalRoadTest {
 protected:
  explicit LandRoadTest(const char* land = nullptr) : land_(land) {}
  void SetUp() override;

 private:
  const char* land_;
};
