#pragma once

#include "services/PilotStep.h"

// The pilot's "stamp" step: opens the stamp window, picks the first stamp
// type when none is equipped, carves it when it can be carved and, once
// the server's answer came and the carving played, ends on the carve tab
// for its capture; leaving closes the window. When the window or an answer
// does not come within a few seconds of frames the step passes by.
class PilotStampStep : public PilotStep {
 public:
  PilotStampStep();

  Progress Advance() override;
  void Leave() override;

 private:
  enum class Phase { Open, Pick, Carve, Carved, Shown };
  Progress Wait(const char* what);
  Progress Next(Phase phase);

  Phase phase_ = Phase::Open;
  int framesWaited_ = 0;
};
