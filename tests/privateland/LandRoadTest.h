#pragma once

#include "tests/support/LocalRoadTest.h"

namespace engine {
class Component;
}

// Road tests of the private land: the main road's scenario with the
// character's land as the test gives it (none: the scenario's own).
class LandRoadTest : public LocalRoadTest {
 protected:
  explicit LandRoadTest(const char* land = nullptr) : land_(land) {}
  void SetUp() override;
  // A finger taps the element once nothing lies over it (a waiting
  // spinner's touch block goes first); false when it never came free.
  bool TapWhenFree(const engine::Component& element, int maxFrames = 600);

 private:
  const char* land_;
};
