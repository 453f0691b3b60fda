#pragma once

#include "services/PilotStep.h"

// The pilot's "inventory" step, after the fight: opens the inventory screen
// through the items face and is done once it shows and its opening slide
// has ended (it stays open for the next step). When the screen does not show within a second of frames the
// step passes by.
class PilotInventoryStep : public PilotStep {
 public:
  PilotInventoryStep();

  Progress Advance() override;

 private:
  int framesWaited_ = -1;
  int animFramesWaited_ = 0;
};
