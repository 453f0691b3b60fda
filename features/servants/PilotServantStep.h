#pragma once

#include "services/PilotStep.h"

// The pilot's "servant" step: opens the servant management window, and
// once it shows a selected servant captures it as "servant", then its
// rank-up tab as "servant-rankup", and closes it again. When the window or its servant does not come within a few seconds
// of frames the step passes by.
class PilotServantStep : public PilotStep {
 public:
  PilotServantStep();

  Progress Advance() override;

 private:
  enum class Phase { Open, Shown, RankUp, Closed };
  Progress Wait(const char* what);

  Phase phase_ = Phase::Open;
  int framesWaited_ = 0;
};
