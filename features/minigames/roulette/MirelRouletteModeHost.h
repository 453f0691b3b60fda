#pragma once

#include <string>

#include "net/session/SessionManager.h"

class MirelChip;

// The play scene's mini-game mode as the roulette tables reach it: the
// single instance (Get) is the newest mode from its construction until it
// goes, so that the tables, which the mode itself drives, need not know
// its class. It answers no messages. Main thread only.
class MirelRouletteModeHost : public SessionManager<MirelRouletteModeHost> {
 public:
  // The mode's current mode is the roulette.
  virtual bool IsRouletteMode() = 0;
  // Its chip manager; null until the mode was first entered.
  virtual MirelChip* Chip() = 0;
  // Leaves the current mode.
  virtual void ExitMode() = 0;

  // The chip manager of the current mode; null without one.
  static MirelChip* CurrentChip() { return Get() ? Get()->Chip() : nullptr; }
  // The mode plays the roulette at the table of `tagID` (the selected tag
  // is the table registry's).
  static bool IsRoulettePlay(const std::string& tagID);
};
