#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/minigames/roulette/MirelRouletteModeHost.h"

class MirelChip;
class MirelMiniGameInput;

namespace KVNF {
class PCCasinoActor_Roulette;
}

// The play scene's switch between normal play and a mini-game. At a
// roulette table the field HUD and the content panels go, the roulette HUD
// shows, the camera looks at the table, only the actors of the roulette
// room show and screen touches pick bet cells on the table's board instead
// of steering the character; leaving brings all of it back (the chips stay
// on the tables). The mode owns the chip manager (made on the first entry
// and kept) and the mode's touch input, hands the casino state of a
// spawned table actor to its table, and moves the flying chips each frame.
// While it lives it is the tables' mode host. Main thread only.
class MirelMiniGameMode final : public MirelRouletteModeHost {
 public:
  enum class Mode : int { ROULETTE = 0, NONE = 1 };

  MirelMiniGameMode();
  ~MirelMiniGameMode() override;
  MirelMiniGameMode(const MirelMiniGameMode&) = delete;
  MirelMiniGameMode& operator=(const MirelMiniGameMode&) = delete;

  // Enters a mode; for the roulette, at the table of `tagID` (its actor's
  // guid), the camera cutting to it when `isImmediatelyCameraMove`, else
  // blending. The table's start waits for the table when it has not
  // registered yet.
  void EnterMode(Mode mode, const std::string& tagID, bool isImmediatelyCameraMove);
  // Leaves the current mode (the argument is not consulted).
  void ExitMode(Mode mode);
  void ExitMode() override { ExitMode(_currentMode); }
  // The casino state of an actor spawned from a server record; a table
  // played when it spawned again is entered again at once.
  void SetRouletteInfo(std::int64_t actorId, const std::string& guid, const KVNF::PCCasinoActor_Roulette* info,
                       std::int64_t timeStemp);
  void ManualUpdate();
  // Screen touches go to the mode's input, or back to the play touch
  // control.
  void ChangeToCasinoInput();
  void ChangeToPlayInput();

  Mode GetCurrentMode() const { return _currentMode; }
  MirelMiniGameInput& Input();
  bool IsRouletteMode() override { return _currentMode == Mode::ROULETTE; }
  MirelChip* Chip() override { return _chip.get(); }

 private:
  void EnterRoulette(const std::string& tagID, bool isImmediatelyCameraMove);
  void ExitRoulette();

  std::shared_ptr<MirelMiniGameInput> _input;
  std::unique_ptr<MirelChip> _chip;
  Mode _currentMode = Mode::NONE;
  bool _casinoInput = false;
};
