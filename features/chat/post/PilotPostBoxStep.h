#pragma once

#include "services/PilotStep.h"

// The pilot's "postbox" step, after the potion: opens the post box through
// the chat face and is done shortly after its first tab lists its posts
// (their icons loaded); leaving
// closes it again. When the box does not show within a second of frames
// the step passes by.
class PilotPostBoxStep : public PilotStep {
 public:
  PilotPostBoxStep();

  Progress Advance() override;
  void Leave() override;

 private:
  int framesWaited_ = -1;
  int listedAt_ = -1;
};
