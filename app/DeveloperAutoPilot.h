#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class PilotRoad;

// Walks the main road without a player, for a developer running the client
// headless against a local server: the steps of app/pilot/PilotMainRoad, in
// order, each once (accept the launcher's download, sign in with the
// configured account id, start, game start, walk and fight in the field,
// walk into the capsule's portal, back to the character select, where the
// road ends). The settings may name the steps to walk ("developer.road").
// Only made with the developer option and an account id in the settings.
// With `screenshots`,
// each step also leaves a screen capture in the data folder's "screenshots"
// folder, named by a counter and the step ("pilot_05_playstart.png"), its
// path in the log.
class DeveloperAutoPilot : public engine::Behaviour {
 public:
  ~DeveloperAutoPilot() override;

  // Creates the pilot on its own persistent object; `road` names the steps
  // to walk (every step when absent), checked first with CheckRoad.
  static DeveloperAutoPilot* Create(std::string accountId, bool screenshots = false,
                                    const std::optional<std::vector<std::string>>& road = std::nullopt);
  // False, with a message, when `road` names a step the road does not have.
  static bool CheckRoad(const std::vector<std::string>& road, std::string& error);
  // True once the pilot has walked every step of its road.
  bool RoadEnded() const;

 protected:
  void Update() override;

 private:
  // A capture of the screen at the end of this frame, when asked for.
  void Capture(std::string_view step);
  engine::Routine CaptureAtEndOfFrame(int number, std::string step);

  bool screenshots_ = false;
  int captures_ = 0;
  std::unique_ptr<PilotRoad> road_;
};
