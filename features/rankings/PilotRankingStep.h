#pragma once

#include "services/PilotStep.h"

// The pilot's "ranking" step: opens the ranking window through the PvP
// face and is done once the window lists players from the server's answer
// (the step's capture); the window closes on the next frame. When the
// list does not come within a few seconds of frames the step passes by.
class PilotRankingStep : public PilotStep {
 public:
  PilotRankingStep();

  Progress Advance() override;
  void Leave() override;

 private:
  int framesWaited_ = -1;
};
