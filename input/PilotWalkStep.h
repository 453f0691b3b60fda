#pragma once

#include "engine/math/Vector3.h"
#include "services/PilotStep.h"

// The pilot's "walked" step: a finger on the move pad pushes it up the
// screen until the player has walked a few steps ahead (two metres, or a
// second and a half at most) and lets go.
class PilotWalkStep : public PilotStep {
 public:
  PilotWalkStep();
  ~PilotWalkStep() override;

  Progress Advance() override;

 private:
  enum class Phase { WaitingForTheField, FingerDown, Walking };

  void LiftTheFinger();
  static engine::Vector3 PlayerPosition();

  Phase phase_ = Phase::WaitingForTheField;
  int downFrame_ = 0;
  double walkStart_ = 0.0;
  engine::Vector3 startedAt_;
};
