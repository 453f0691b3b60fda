#pragma once

#include "services/PilotStep.h"

// The pilot's "alliance" step: opens the alliance battle's panel and is
// done once it shows the opening times and the rewards from the server's
// answer (the step's capture); the panel closes on leaving. When the
// rewards do not come within a few seconds of frames the step passes by.
class PilotAllianceStep : public PilotStep {
 public:
  PilotAllianceStep();

  Progress Advance() override;
  void Leave() override;

 private:
  int framesWaited_ = -1;
};
