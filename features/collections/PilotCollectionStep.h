#pragma once

#include "services/PilotStep.h"

// The pilot's "collection" step: opens the collection window, chooses the
// equipment category and its armour tab, registers the first held item
// that fits a free place (through the registration popup) and, once the
// server's answer came, ends on the window for its capture; leaving
// closes the window. When the window, its lists or a fitting item do not
// come within a few seconds of frames the step passes by.
class PilotCollectionStep : public PilotStep {
 public:
  PilotCollectionStep();

  Progress Advance() override;
  void Leave() override;

 private:
  enum class Phase { Open, Category, Tab, Place, Registered, Shown };
  Progress Wait(const char* what);
  Progress Next(Phase phase);

  Phase phase_ = Phase::Open;
  int framesWaited_ = 0;
};
