#pragma once

#include <chrono>
#include <set>
#include <string>

#include "engine/math/Vector3.h"
#include "services/PilotStep.h"

class MirelRoulette;

// The pilot's "roulette" step: finds a roulette table of the field (on
// through the portals to capsules not seen yet while none is where the
// player stands),
// walks the player up to it and, while its betting is open, bets the
// smallest chip on 17; it captures "roulette-bet" when the server's change
// brings the bet back and is done when the ball has stopped on the
// server's number (the result). Passes by without chips, and gives up
// after a minute of wall-clock time.
class PilotRouletteStep : public PilotStep {
 public:
  static constexpr const char* kCell = "17";

  PilotRouletteStep();

  Progress Advance() override;

 private:
  enum class Phase { Find, Walk, Bet, Launched, Stopped };
  Progress Find();
  Progress WalkUp(MirelRoulette& table);
  Progress PlaceBet(MirelRoulette& table);

  Phase phase_ = Phase::Find;
  std::string tag_;
  std::string leftCapsule_;
  std::set<std::string> seen_;
  engine::Vector3 door_;
  int stepOffFrames_ = 0;
  std::chrono::steady_clock::time_point deadline_{};
  bool started_ = false;
  bool betSent_ = false;
};
