#pragma once

#include "services/PilotStep.h"

// The pilot's "constellation" step: opens the constellation window,
// chooses the constellation on display when none is chosen, learns the
// first talent when its next level can be paid and, once the server's
// answer came, ends on the chosen constellation's page for its capture;
// leaving closes the window. When the window or an answer does not come
// within a few seconds of frames the step passes by.
class PilotConstellationStep : public PilotStep {
 public:
  PilotConstellationStep();

  Progress Advance() override;
  void Leave() override;

 private:
  enum class Phase { Open, Choose, Chosen, Learn, Learnt, Shown };
  Progress Wait(const char* what);
  Progress Next(Phase phase);

  Phase phase_ = Phase::Open;
  int framesWaited_ = 0;
};
