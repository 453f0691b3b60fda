#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/play/PilotServerWalk.h"
#include "services/PilotStep.h"

class GameCabinet;
class Main_brindle;

// The pilot's "arcade" step: goes back through the portals (never the one
// it just came by) until a game cabinet stands in the player's capsule,
// walks up to it, puts it into focus and plays the ladder game's stage
// with the pad's keys to its clear; the capture then shows the cabinet's
// monitor filling the screen. `enterPortal` takes the player standing in a
// portal through it, and `touchAwayDirecting` touches away a reward's
// directing that came up on the way (true when one showed). Leaving, it
// leaves the focus. Passed by when
// no cabinet is found within three portals; gives up when the game does not
// get there within a minute of wall-clock time.
class PilotArcadeStep : public PilotStep {
 public:
  using EnterPortal = std::function<void(const std::string& cuid, int portalIndex)>;

  PilotArcadeStep(EnterPortal enterPortal, std::function<bool()> touchAwayDirecting);

  Progress Advance() override;
  void Leave() override;

 private:
  enum class Phase { FindCabinet, WalkUp, Focus, Start, Play, Cleared };
  // One held key of the script, while done() does not hold.
  struct Hold {
    std::vector<int> keys;
    std::function<bool(const Main_brindle&)> done;
    int minSteps = 0;
  };

  Progress FindCabinet();
  Progress Play(Main_brindle& game);
  Progress Late(const std::string& what);
  void Press(const std::vector<int>& keys, bool pressed);
  static GameCabinet* Cabinet();
  static Main_brindle* Game();

  EnterPortal enterPortal_;
  std::function<bool()> touchAwayDirecting_;
  Phase phase_ = Phase::FindCabinet;
  std::string cameFrom_;
  std::string walkingFrom_;
  int hops_ = 0;
  int frames_ = 0;
  std::size_t hold_ = 0;
  float heldSeconds_ = 0.0f;
  bool holding_ = false;
  bool steppedOff_ = false;
  PilotServerWalk walk_;
  bool hidUi_ = false;
  std::vector<Hold> script_;
  std::chrono::steady_clock::time_point deadline_;
};
