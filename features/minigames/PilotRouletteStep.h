#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "services/PilotStep.h"

class MirelRoulette;

namespace engine {
class Button;
}  // namespace engine

// The pilot's "roulette" step: finds a roulette table of the field (on
// through the portals to capsules not seen yet while none is where the
// player stands), walks up to it, talks to it and presses its NPC menu's
// roulette button (`npcMenuButton` gives the shown menu's button of a menu
// key, null while none shows), which seats the player at the table in the mini-game mode. While its
// betting is open it taps the 17 on the board with a finger, as a player
// does, betting the smallest chip; it captures "roulette-bet" when the
// server's change brings the bet back and is done when the ball has
// stopped on the server's number (the result), seen from the table; it
// then leaves the table with the HUD's exit button. Passes by without
// chips, and gives up after a minute of wall-clock time.
class PilotRouletteStep : public PilotStep {
 public:
  static constexpr const char* kCell = "17";

  using NpcMenuButton = std::function<engine::Button*(const std::string& menuKey)>;

  explicit PilotRouletteStep(NpcMenuButton npcMenuButton);

  Progress Advance() override;
  void Leave() override;

 private:
  enum class Phase { Find, Talk, Menu, Seated, Bet, Launched, Stopped };
  Progress Find();
  Progress Talk(MirelRoulette& table);
  Progress PressRoulette();
  Progress Seated(MirelRoulette& table);
  Progress PlaceBet(MirelRoulette& table);
  // A finger down on a screen point, lifted a few frames later.
  void TouchDown(const engine::Vector2& at);
  bool LiftTheFinger();

  NpcMenuButton npcMenuButton_;
  Phase phase_ = Phase::Find;
  std::string tag_;
  std::string leftCapsule_;
  std::set<std::string> seen_;
  engine::Vector3 door_;
  int stepOffFrames_ = 0;
  int waitFrames_ = 0;
  int touchFrames_ = 0;
  std::chrono::steady_clock::time_point deadline_{};
  bool started_ = false;
  bool betTapped_ = false;
};
