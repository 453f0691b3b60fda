#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "services/PilotStep.h"

// The pilot's "portal" step: walks the player along the navigation mesh
// into the first portal of the capsule it stands in, and is done once the
// entry has taken it to another capsule. When an earlier step left the
// player walking into a portal already (the world map's guided walk, named
// by `walkedFrom`: the capsule that walk leaves, empty for none), the step
// follows that walk instead, whether it is still on its way or has crossed
// already, and walks into the portal itself only if the walk stopped short.
// Gives up when the capsule has no portal, or after thirty seconds of
// wall-clock time (the entry waits on the server).
class PilotPortalStep : public PilotStep {
 public:
  explicit PilotPortalStep(std::function<std::string()> walkedFrom = {});

  Progress Advance() override;

 private:
  Progress WalkIn(const std::string& from);
  void Leave(const std::string& from);

  std::function<std::string()> walkedFrom_;
  // The capsule the player leaves; empty until the step knows it.
  std::string from_;
  bool walking_ = false;
  std::chrono::steady_clock::time_point deadline_;
};
