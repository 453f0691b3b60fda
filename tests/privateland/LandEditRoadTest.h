#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "tests/privateland/LandRoadTest.h"

namespace UI::PrivateLand::Editing {
class UIViewOwnedObject;
}

// Road tests of the land's edit mode: the player walks into the land and
// enters its edit mode; the server's records of the land's objects are at
// hand.
class LandEditRoadTest : public LandRoadTest {
 protected:
  explicit LandEditRoadTest(const char* land = nullptr) : LandRoadTest(land) {}
  // Into play, past the first tutorial, into the land and its edit mode
  // with the edit panel open; the step missed, or null.
  const char* EnterTheLandsEditMode();
  // The owned strip's slot of an unplaced item of structure `key`; none
  // when every one of them is placed.
  static UI::PrivateLand::Editing::UIViewOwnedObject* UnplacedSlot(std::int32_t key);
  // The server's record of object `id` on the character's land.
  std::optional<nlohmann::json> ServerObject(std::int32_t id);
};
