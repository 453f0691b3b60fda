#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "services/PilotStep.h"

class MirelLoginScene;

// The pilot's "signin" step: presses the developer sign-in with the
// configured account id once the login scene shows its buttons (they show
// and work once the field tunnel is open) and the launcher has handed over.
class PilotSignInStep : public PilotStep {
 public:
  explicit PilotSignInStep(std::string accountId);

  Progress Advance() override;
  void Leave() override;

 private:
  std::string accountId_;
  engine::Ref<MirelLoginScene> login_;
};
