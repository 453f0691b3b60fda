#pragma once

#include "services/PilotStep.h"

// The pilot's "guild" step: opens the guild window through the guilds face
// and is done once the window shows its layout (the step's capture); the
// window closes on the next frame. When the layout does not come within
// three seconds of frames the step passes by.
class PilotGuildStep : public PilotStep {
 public:
  PilotGuildStep();

  Progress Advance() override;
  void Leave() override;

 private:
  int framesWaited_ = -1;
};
