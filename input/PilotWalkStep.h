#pragma once

#include "services/PilotStep.h"

// The pilot's "walked" step: a finger on the move pad pushes it up the
// screen for a second and a half and lets go, so the player walks a few
// steps ahead.
class PilotWalkStep : public PilotStep {
 public:
  PilotWalkStep();
  ~PilotWalkStep() override;

  Progress Advance() override;

 private:
  enum class Phase { WaitingForTheField, FingerDown, Walking };

  void LiftTheFinger();

  Phase phase_ = Phase::WaitingForTheField;
  int downFrame_ = 0;
  double walkStart_ = 0.0;
};
