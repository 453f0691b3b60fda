#pragma once

#include "services/PilotStep.h"

// The pilot's "tutorial" step: the forced tutorial the server starts after
// play start is played through, each step that waits for a tap getting it
// on the frame after it began to wait: on the overlay's touch area over the
// target, or, for a step that asks for a tap anywhere, a touch on the
// step's bubble lifted on the next frame. The first such
// wait is captured as "tutorial-focus", showing the tutorial's focus; the
// step is done when the tutorial has ended. With no tutorial started in a
// while (the character finished it on an earlier run) the step passes.
class PilotTutorialStep : public PilotStep {
 public:
  static constexpr int kWaitFrames = 600;

  PilotTutorialStep();
  Progress Advance() override;

 private:
  // The tap the current step waits for, on the overlay's touch area over
  // the target or, without an overlay, on the target's own button.
  static void Tap();
  // A touch anywhere: down on the bubble (the screen's centre without one).
  void TouchScreen();

  int waited_ = 0;
  bool started_ = false;
  bool captured_ = false;
  // The step index that waited for a tap on the previous frame; -1 none.
  int waitingIndex_ = -1;
  bool touching_ = false;
};
