#pragma once

#include <chrono>
#include <string>

#include "services/PilotStep.h"

// The pilot's "portal" step: walks the player along the navigation mesh
// into the first portal of the capsule it stands in, and is done once the
// entry has taken it to another capsule. Gives up when the capsule has no
// portal, or after thirty seconds of wall-clock time (the entry waits on
// the server).
class PilotPortalStep : public PilotStep {
 public:
  PilotPortalStep();

  Progress Advance() override;

 private:
  Progress WalkIn();

  // The capsule the player left; empty until the walk starts.
  std::string from_;
  std::chrono::steady_clock::time_point deadline_;
};
