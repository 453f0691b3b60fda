#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "tests/support/LocalRoadTest.h"

// The dungeons' road tests: the wolf den's run as the field server plays
// it (which a test may change before entering), and the way into it.
class DungeonsRoadTest : public LocalRoadTest {
 protected:
  static constexpr int kWolfDen = 101;
  static constexpr int kWolfDenFirst = 1011;
  static constexpr const char* kDungeonCapsule = "dungeon_wolfden";

  // The field server's run of the wolf den, changed.
  void ChangeTheRun(const std::function<void(nlohmann::json& run)>& change);
  // The run of the wolf den with a time limit of its own.
  void LimitTheRun(int timeLimitMs, int failExitMs);
  // The run of the wolf den where the first wolf strikes hard and often.
  void HardenTheFirstWolf(int attack, int failExitMs);
  // In play, the first tutorial and the event page gone, into the wolf den.
  void PlayIntoTheWolfDen();
  static bool PlayerIn(const std::string& capsule);
  // From the window's first difficulty into the dungeon's capsule.
  void EnterTheWolfDen();
  // The field server pushes a record (its body in JSON) to the client.
  bool SendFieldPush(std::uint8_t layer, std::string_view recordName, std::string_view jsonBody);
};
