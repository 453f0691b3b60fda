#pragma once

#include "engine/core/Ref.h"
#include "services/PilotStep.h"

class UIAlramPanel;

// The pilot's "download" step: accepts the launcher's download confirmation
// (either launcher's). Passed when the main scene is up without one: the
// launcher had nothing to confirm, or there was no launcher.
class PilotDownloadStep : public PilotStep {
 public:
  PilotDownloadStep();

  Progress Advance() override;
  void Leave() override;

 private:
  static UIAlramPanel* ConfirmationBox();

  engine::Ref<UIAlramPanel> box_;
};
