#pragma once

#include <chrono>

#include "services/PilotStep.h"

// The pilot's "craft" step, after the enchant step: it opens the equip
// crafting window and is done once the window shows the recipe it selected
// with its materials, so the capture shows the window. Leaving closes it.
// Gives up when the recipe's detail does not show within thirty seconds of
// wall-clock time.
class PilotCraftStep : public PilotStep {
 public:
  PilotCraftStep();

  Progress Advance() override;
  void Leave() override;

 private:
  bool opened_ = false;
  std::chrono::steady_clock::time_point deadline_;
};
