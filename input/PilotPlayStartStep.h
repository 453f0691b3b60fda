#pragma once

#include "services/PilotStep.h"

// The pilot's "playstart" step: the field as the player first sees it, a
// couple of frames after the move pad can walk the player (the field's
// first actors are in). Leaving, it closes the operator's notice banner
// (which goes round while its notice lasts) by its close button and the
// day's event page the entry showed over the field, as the player would.
class PilotPlayStartStep : public PilotStep {
 public:
  PilotPlayStartStep();

  // The player is in play and the move pad can walk it.
  static bool FieldReady();
  // Presses the close button of each banner shown on the notice layer; the
  // number pressed.
  static int CloseNoticeBanners();

  Progress Advance() override;
  void Leave() override;

 private:
  int readyFrames_ = 0;
};
