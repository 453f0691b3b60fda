#pragma once

#include <chrono>
#include <string>

#include "services/PilotStep.h"

// The pilot's "privateland" step: from the capsule the player stands in, it
// steps out of the portal it arrived by and into the capsule's last portal
// (the sample world's door to the land), and is done once the player is in
// a private land whose placed objects stand there with their models. Gives
// up when the capsule has no other portal, when the capsule reached is no
// private land, or after thirty seconds of wall-clock time.
class PilotPrivateLandStep : public PilotStep {
 public:
  PilotPrivateLandStep();

  Progress Advance() override;

 private:
  Progress WalkIn();
  bool LandShows() const;

  std::string from_;
  std::chrono::steady_clock::time_point deadline_;
};
