#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "tests/support/LocalRoadTest.h"

namespace engine {
class Component;
}

namespace devfield {
class DevFieldScenario;
}

// Road tests of the private land: the local servers play the main road's
// scenario with the character's land as the test gives it (none: the
// scenario's own, the sample land cap3, reached from cap2's second portal).
class LandRoadTest : public LocalRoadTest {
 protected:
  explicit LandRoadTest(const char* land = nullptr) : land_(land) {}
  void SetUp() override;
  // The scenario as the test wants it beyond its land, before the servers start.
  virtual void Adjust(devfield::DevFieldScenario& scenario) { (void)scenario; }
  // A finger taps the element once nothing lies over it (a waiting
  // spinner's touch block goes first); false when it never came free.
  bool TapWhenFree(const engine::Component& element, int maxFrames = 600);
  // Walks the player into `portal` until it stands in `capsule`.
  bool WalkTo(const engine::Vector3& portal, const std::string& capsule);
  // From cap1 through cap2 into the sample land; false when a capsule was
  // missed.
  bool WalkIntoTheLand();
  // Enters edit mode, places object `objectId` of structure `key` (owned
  // item `item`) on `tile` of the land's floor and saves; the first step
  // missed, or null.
  const char* PlaceOnTheFloorAndSave(int objectId, std::int64_t item, int key, const engine::Vector3Int& tile);
  // The id of the player's first housing item of `key` as the server keeps
  // it; 0 without one.
  std::int64_t HeldHousingItem(int key) const;
  // One frame of a finger on the screen over a world point, lifted after.
  void TapTheScreenOver(const engine::Vector3& world);

 private:
  const char* land_;
};
