#pragma once

#include "services/PilotStep.h"

// The pilot's "party" step: opens the party menu of the HUD party list,
// presses its create button, and on the creation popup (captured as
// "party-create") presses create with the stored or first choices; done
// once the player's party waits on the party board, with the HUD's party
// tab showing its free places. When a screen does not come within a few seconds
// of frames the step passes by.
class PilotPartyStep : public PilotStep {
 public:
  PilotPartyStep();

  Progress Advance() override;

 private:
  enum class Phase { Menu, Create, Popup, Waiting, Shown };
  Progress Wait(const char* what);

  Phase phase_ = Phase::Menu;
  int framesWaited_ = 0;
};
