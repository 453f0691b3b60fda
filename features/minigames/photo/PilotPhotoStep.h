#pragma once

#include "services/PilotStep.h"

// The pilot's "photo" step: in the field, opens the photo mode as the quick
// menu's photo line does, turns monsters off in its filter, takes a capture
// and is done once the photo share view shows the picture (the step's
// capture). Leaving closes the share view and the photo mode. A photo mode
// or picture that does not come within eight seconds of frames passes the
// step by.
class PilotPhotoStep : public PilotStep {
 public:
  PilotPhotoStep();

  Progress Advance() override;
  void Leave() override;

 private:
  enum class Phase { Open, Capture, Shared };

  Phase phase_ = Phase::Open;
  int framesWaited_ = -1;
};
