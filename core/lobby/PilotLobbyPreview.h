#pragma once

class UILobbyMain;

// What the pilot waits for at the character select: the loading screen's
// cover has gone and the lobby selects a character and shows its preview
// model, as the player would see it (or the pilot has waited long enough
// for the model).
class PilotLobbyPreview {
 public:
  // The client's lobby, when it is open.
  static UILobbyMain* Lobby();

  // True once the open lobby selects a character whose preview shows; the
  // wait starts again while no lobby is open.
  bool Shows();

 private:
  bool ModelShown(const UILobbyMain& lobby);

  // Frames waited for the selected preview model.
  int waitedFrames_ = 0;
};
