/*
 * Waits in Advance until the preview shows, keeps the lobby found then, and presses its connect
 * button in Leave.
 */
#include "core/lobby/PilotGameStartStep.h"

#include "core/lobby/UILobbyMain.h"
#include "engine/core/Log.h"

PilotGameStartStep::PilotGameStartStep() : PilotStep("gamestart") {}

PilotStep::Progress PilotGameStartStep::Advance() {
  if (!preview_.Shows()) return Progress::Going;
  // Not null here: Shows returns true only after it has found an open lobby itself.
  UILobbyMain* lobby = PilotLobbyPreview::Lobby();
  lobby_ = engine::Ref<UILobbyMain>(lobby);
  engine::Log::Info("AutoPilot", "game start with row {}", lobby->currentSelectedIndex());
  return Progress::Done;
}

void PilotGameStartStep::Leave() {
  // Nothing is pressed when Advance never got as far as keeping a lobby.
  if (lobby_) lobby_->OnClickedConnectButton();
}
