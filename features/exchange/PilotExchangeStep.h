#pragma once

#include "services/PilotStep.h"

// The pilot's "exchange" step: opens the exchange panel through the
// exchange face and is done once its search tab has answered its first
// search and its rows' item pictures have loaded (the step's capture shows
// the search list); the panel closes on
// the next frame. When no answer comes within three seconds of frames the
// step passes by.
class PilotExchangeStep : public PilotStep {
 public:
  PilotExchangeStep();

  Progress Advance() override;
  void Leave() override;

 private:
  int framesWaited_ = -1;
};
