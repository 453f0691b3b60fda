#pragma once

#include "core/lobby/PilotLobbyPreview.h"
#include "engine/core/Ref.h"
#include "services/PilotStep.h"

class UILobbyMain;

// The pilot's "gamestart" step: presses the lobby's game start once a
// character is selected and its preview model shows.
class PilotGameStartStep : public PilotStep {
 public:
  PilotGameStartStep();

  Progress Advance() override;
  void Leave() override;

 private:
  PilotLobbyPreview preview_;
  engine::Ref<UILobbyMain> lobby_;
};
