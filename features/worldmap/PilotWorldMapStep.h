#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "services/PilotStep.h"

// The pilot's "worldmap" step: opens the world map on the player's field,
// chooses the first tower as the panel's area drop-down does and waits for
// its floor's capsule models (a map without that tower goes on at once), then
// taps the map where the capsule's portal stands (the touch-move panel
// shows over the map: the "worldmap-open" capture), walks there with the
// panel's button, closes the map and is done once the guide line has led
// the player a little way (the step's capture). A map that cannot open
// passes the step by; a map, walk or guide that does not come within five
// seconds of frames gives up. The walk goes on after the step: the portal
// step follows it (WalkedFrom).
class PilotWorldMapStep : public PilotStep {
 public:
  PilotWorldMapStep();

  Progress Advance() override;
  // The capsule whose portal the step left the player walking into with
  // the guide line; empty unless the step came to that walk.
  const std::string& WalkedFrom() const { return walkedFrom_; }

 private:
  enum class Phase { Open, Shown, Touring, Tapped, Walking, Guided };
  Progress Wait(const char* what);
  Progress Tap();
  // Chooses the first tower; false without it.
  bool ChooseTower();

  Phase phase_ = Phase::Open;
  int framesWaited_ = 0;
  std::string tapped_;
  std::string walkedFrom_;
};
