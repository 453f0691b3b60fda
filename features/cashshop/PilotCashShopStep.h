#pragma once

#include "services/PilotStep.h"

// The pilot's "cashshop" step: opens the cash shop through its face and is
// done once the shop shows its first page's products with their tags (the
// step's capture shows the shop); the shop closes on the next frame. When no page shows
// within three seconds of frames the step passes by.
class PilotCashShopStep : public PilotStep {
 public:
  PilotCashShopStep();

  Progress Advance() override;
  void Leave() override;

 private:
  int framesWaited_ = -1;
  int tagFramesWaited_ = 0;
};
