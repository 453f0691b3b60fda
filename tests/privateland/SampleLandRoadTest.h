#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "tests/support/LocalRoadTest.h"

// The road tests on the sample world's land: the local servers play the
// main road's scenario, whose land is cap3, reached from cap2's second
// portal.
class SampleLandRoadTest : public LocalRoadTest {
 protected:
  void SetUp() override;
  // Walks the player into `portal` until it stands in `capsule`.
  bool WalkTo(const engine::Vector3& portal, const std::string& capsule);
  // From cap1 through cap2 into the land; false when a capsule was missed.
  bool WalkIntoTheLand();
};
