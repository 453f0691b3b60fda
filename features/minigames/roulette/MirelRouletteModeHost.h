#pragma once

#include <string>

class MirelChip;

// The play scene's mini-game mode as the roulette tables reach it: the
// mode sets itself here while it exists, so that the tables, which the mode
// itself drives, need not know its class. Main thread only.
class MirelRouletteModeHost {
 public:
  virtual ~MirelRouletteModeHost() = default;

  // The mode's current mode is the roulette.
  virtual bool IsRouletteMode() = 0;
  // Its chip manager; null until the mode was first entered.
  virtual MirelChip* Chip() = 0;
  // Leaves the current mode.
  virtual void ExitMode() = 0;

  // The mode of the play scene; null outside it.
  static MirelRouletteModeHost* Current() { return current_; }
  static void SetCurrent(MirelRouletteModeHost* host) { current_ = host; }
  // The chip manager of the current mode; null without one.
  static MirelChip* CurrentChip() { return current_ ? current_->Chip() : nullptr; }
  // The mode plays the roulette at the table of `tagID` (the selected tag
  // is the table registry's).
  static bool IsRoulettePlay(const std::string& tagID);

 private:
  static inline MirelRouletteModeHost* current_ = nullptr;
};
