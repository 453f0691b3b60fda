#pragma once

#include "services/PilotStep.h"

// The pilot's "summonstone" step: opens the summon stone window in make
// mode once the field has settled (a land entered just now waits for its
// play start) and, once it lists a servant that can be made, captures it as
// "summonstone", makes the servant and captures its show in the summon
// result window as "summon-result"; then the show ends and the window
// closes. When the window, a servant to make or the show does not come
// within a few seconds of frames the step passes by.
class PilotSummonStoneStep : public PilotStep {
 public:
  PilotSummonStoneStep();

  Progress Advance() override;

 private:
  enum class Phase { Open, Listed, Make, Made, Shown, Captured, Closed };
  Progress Wait(const char* what);
  static void Close();

  Phase phase_ = Phase::Open;
  int framesWaited_ = 0;
  int settleFrames_ = 0;
  int settledFrames_ = 0;
};
