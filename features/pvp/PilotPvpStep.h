#pragma once

#include "services/PilotStep.h"

// The pilot's "pvp" step: opens the arena's window through the PvP face
// and is done once the window shows the player's grade and the arena's
// ranking list from the server's answers (the step's capture); the window
// closes on the next frame. When they do not come within a few seconds of
// frames the step passes by.
class PilotPvpStep : public PilotStep {
 public:
  PilotPvpStep();

  Progress Advance() override;
  void Leave() override;

 private:
  int framesWaited_ = -1;
};
