#pragma once

#include <chrono>
#include <string>

#include "core/play/PilotServerWalk.h"
#include "services/PilotStep.h"

namespace PrivateLand {
class ObjectView;
}

// The pilot's "privateland" step: from the capsule the player stands in, it
// steps out of the portal it arrived by and into the capsule's last portal
// (the sample world's door to the land); once the player is in a private
// land whose placed objects stand there with their models, it presses the
// land HUD's edit button, and in edit mode places one owned item from the
// edit panel's strip with the camera on the land's floor
// (moved to the first free tiles when that spot is taken). It is done with
// the new object selected, so that its capture shows the edit mode from its
// camera; on leaving it applies the object and saves and leaves edit mode.
// The server walks the player to that portal first (a portal is taken only
// from where the server has the player). Gives up when the capsule has no other portal, when the capsule reached is
// no private land, when there is nothing to place, or after thirty seconds
// of wall-clock time.
class PilotPrivateLandStep : public PilotStep {
 public:
  PilotPrivateLandStep();

  Progress Advance() override;
  void Leave() override;

 private:
  Progress WalkIn();
  Progress StartEditing();
  Progress Place();
  bool LandShows() const;
  Progress TimedOut(const char* what);
  static void FreePlace(PrivateLand::ObjectView& placed);

  enum class Phase { Walking, InLand, Editing, Settling, Placed };

  Phase phase_ = Phase::Walking;
  std::string from_;
  std::chrono::steady_clock::time_point deadline_;
  PilotServerWalk walk_;
};
