#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "tests/privateland/LandRoadTest.h"

// Road tests of the land's edit mode: the player walks into the land and
// enters its edit mode; the server's records of the land's objects are at
// hand.
class LandEditRoadTest : public LandRoadTest {
 protected:
  explicit LandEditRoadTest(const char* land = nullptr) : LandRoadTest(land) {}
  // Into play, past the first tutorial, into the land and its edit mode
  // with the edit panel open; the step missed, or null.
  const char* EnterTheLandsEditMode();
  // From the field in play: into the land and its edit mode.
  const char* WalkIntoTheLandsEditMode();
  // The server's record of object `id` on the character's land.
  std::optional<nlohmann::json> ServerObject(std::int32_t id);
};
