#pragma once

#include <memory>

#include "services/PilotStep.h"

class UIInstantDungeon;

// The pilot's "dungeon" step: walks `board` (the party board on its dungeon
// content, which is done once the dungeons have answered with the first
// dungeon group's difficulties), captures it under its name and has it
// leave; then opens the instant dungeon
// window on that group and, once the window lists the group's
// difficulties from the server's answer, captures it ("dungeon-window") and
// asks to enter the dungeon it shows; it ends when that run's result panel
// shows (the step's capture), and leaves by the panel's OK button (which
// asks to leave the dungeon) or, without a result, closing the window. When a screen does not come within a few seconds of
// frames the step passes by.
class PilotDungeonStep : public PilotStep {
 public:
  explicit PilotDungeonStep(std::unique_ptr<PilotStep> board = nullptr);
  ~PilotDungeonStep() override;

  Progress Advance() override;
  void Leave() override;

  // The first dungeon group of the dungeon list (0 without one).
  static int FirstDungeonGroup();
  // The instant dungeon window once it lists its group from the server's
  // answer; null before.
  static UIInstantDungeon* ListedWindow();

 private:
  enum class Phase { Board, BoardTabs, BoardClose, Window, WindowList, Result, Shown };
  Progress Wait(const char* what);

  std::unique_ptr<PilotStep> board_;
  Phase phase_ = Phase::Board;
  int framesWaited_ = 0;
  int settleFrames_ = 0;
};
