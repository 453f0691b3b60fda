#pragma once

#include "engine/core/Ref.h"
#include "services/PilotStep.h"

class MirelLoginScene;

// The pilot's "start" step: presses the start button once the login
// scene's start menu shows.
class PilotStartStep : public PilotStep {
 public:
  PilotStartStep();

  Progress Advance() override;
  void Leave() override;

 private:
  engine::Ref<MirelLoginScene> login_;
};
