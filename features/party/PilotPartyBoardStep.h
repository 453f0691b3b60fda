#pragma once

#include "services/PilotStep.h"

// The party board on its dungeon content, as the pilot's dungeon step shows
// it before it opens the dungeon window ("party-board"): the first Advance
// opens the board, the next ones choose its dungeon tab and are done once
// the dungeons have answered with the first group's difficulties; Leave
// closes the board and it has left once the board is gone. The step that
// holds it counts the frames it waits and takes the capture.
class PilotPartyBoardStep : public PilotStep {
 public:
  PilotPartyBoardStep();

  Progress Advance() override;
  void Leave() override;
  bool HasLeft() override;

 private:
  bool pushed_ = false;
};
