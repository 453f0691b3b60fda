#pragma once

#include <chrono>

#include "services/PilotStep.h"

// The pilot's "chatpanel" step, after the nearby line: opens the full chat
// panel, writes a line into its input row and sends it on the panel's
// channel, and is done once the line came back and shows in the panel (its
// capture shows the panel); it closes the panel at once when it leaves. When
// the line has not shown within ten seconds of wall-clock time the step
// passes by.
class PilotChatPanelStep : public PilotStep {
 public:
  static constexpr const char* kLine = "Anyone up for the wolf?";

  PilotChatPanelStep();

  Progress Advance() override;
  void Leave() override;
  // A shown line of the open full chat panel holds the text.
  static bool PanelShows(const std::string& text);

 private:
  bool said_ = false;
  std::chrono::steady_clock::time_point deadline_;
};
