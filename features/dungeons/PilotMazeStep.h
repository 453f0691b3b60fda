#pragma once

#include <chrono>
#include <functional>

#include "services/PilotStep.h"

struct ServantRecord;

// The pilot's "maze" step: opens the maze panel, picks the maze card,
// touches the first servant slot of the information screen and chooses,
// in the servant panel it opens, a servant that meets the floor's
// conditions with `chooseServant` (the road's: the first listed one, by the
// panel's summon button; `servantPanelShows` tells whether the panel still
// shows); captures the screen
// ("maze-panel") and enters by its enter button; once the maze HUD lists the floor's
// monsters it captures it ("maze-hud"); it ends when the cleared floor's
// result shows (the step's capture) and leaves by the result's exit
// button. When a screen does not come within its frames the step passes
// by.
class PilotMazeStep : public PilotStep {
 public:
  static constexpr int kMazeFloor = 4001;

  using Fits = std::function<bool(const ServantRecord&)>;
  // Once a frame while the servant panel is awaited: null once a servant
  // that fits is handed to the slot, else what it waits for.
  using ChooseServant = std::function<const char*(const Fits& fits)>;

  PilotMazeStep(ChooseServant chooseServant, std::function<bool()> servantPanelShows);

  Progress Advance() override;
  void Leave() override;

 private:
  enum class Phase { Enter, Panel, Info, Servant, Chosen, Captured, Hud, Result, Shown };
  Progress EnterFromInfo();
  Progress ChooseTheServant();
  Progress CaptureChosen();
  Progress Wait(const char* what, int frames);

  ChooseServant chooseServant_;
  std::function<bool()> servantPanelShows_;
  Phase phase_ = Phase::Enter;
  int framesWaited_ = 0;
  int settleFrames_ = 0;
  std::chrono::steady_clock::time_point fightEnds_;
};
