#pragma once

#include "core/lobby/PilotLobbyPreview.h"
#include "services/PilotStep.h"

// The pilot's "select" step: from the field, asks to go back to the
// character select, and is done once the lobby shows the selected
// character again with the field's scene (its camera too) unloaded.
class PilotSelectStep : public PilotStep {
 public:
  PilotSelectStep();

  Progress Advance() override;

 private:
  bool asked_ = false;
  PilotLobbyPreview preview_;
};
