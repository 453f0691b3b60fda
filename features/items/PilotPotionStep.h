#pragma once

#include <chrono>
#include <cstdint>

#include "services/PilotStep.h"

// The pilot's "potion" step, after the fight: closes the inventory when it
// shows, uses a potion of the bag and is done once its cool time runs (the
// quick slot that holds it cools on the skill HUD). Passes by when the bag
// holds no potion; gives up when no cool time has started within ten
// seconds of wall-clock time.
class PilotPotionStep : public PilotStep {
 public:
  PilotPotionStep();

  Progress Advance() override;

 private:
  std::int64_t potionId_ = -1;
  std::chrono::steady_clock::time_point deadline_;
};
