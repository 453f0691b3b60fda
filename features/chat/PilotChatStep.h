#pragma once

#include <chrono>

#include "services/PilotStep.h"

// The pilot's "chat" step, after play start: says a line nearby and is done
// once the line came back from the field and shows in the HUD chat strip;
// gives up when it has not shown within ten seconds of wall-clock time.
class PilotChatStep : public PilotStep {
 public:
  static constexpr const char* kLine = "Hello, is anyone around?";

  PilotChatStep();

  Progress Advance() override;

 private:
  bool said_ = false;
  std::chrono::steady_clock::time_point deadline_;
};
