#pragma once

#include <chrono>

#include "services/PilotStep.h"

// The pilot's "maze" step: opens the maze panel, picks the maze card,
// touches the first servant slot of the information screen and chooses,
// in the servant panel it opens, the first listed servant that meets the
// floor's conditions by the panel's summon button; captures the screen
// ("maze-panel") and enters by its enter button; once the maze HUD lists the floor's
// monsters it captures it ("maze-hud"); it ends when the cleared floor's
// result shows (the step's capture) and leaves by the result's exit
// button. When a screen does not come within its frames the step passes
// by.
class PilotMazeStep : public PilotStep {
 public:
  static constexpr int kMazeFloor = 4001;

  PilotMazeStep();

  Progress Advance() override;
  void Leave() override;

 private:
  enum class Phase { Enter, Panel, Info, Servant, Chosen, Captured, Hud, Result, Shown };
  Progress EnterFromInfo();
  Progress ChooseServant();
  Progress CaptureChosen();
  Progress Wait(const char* what, int frames);

  Phase phase_ = Phase::Enter;
  int framesWaited_ = 0;
  int settleFrames_ = 0;
  bool servantAsked_ = false;
  std::chrono::steady_clock::time_point fightEnds_;
};
