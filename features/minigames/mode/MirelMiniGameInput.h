#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

class MirelRouletteBoard;
struct MirelTouch;

// The screen touches of the mini-game mode: while the mode is on, one
// finger on the screen becomes a ray from the game camera that picks a bet
// cell on the board of the table being played (previewed while held, bet
// on release). Touches in the first 0.2 s after the mode was switched on
// are dropped, so that the tap that opened the mode places no bet; two
// fingers never do. Main thread only.
class MirelMiniGameInput {
 public:
  static constexpr float kStartupSeconds = 0.2f;

  MirelMiniGameInput();
  ~MirelMiniGameInput();
  MirelMiniGameInput(const MirelMiniGameInput&) = delete;
  MirelMiniGameInput& operator=(const MirelMiniGameInput&) = delete;

  // The touches start counting from now (the shared realtime clock).
  void SetSetStartupTime();
  // The touched-screen handler while the mode's input is on.
  void OnTouchedScreen(std::vector<MirelTouch>& touches, bool bediterMode);
  // Forgets the board; the next touch looks up the selected table's.
  void Reset();

  MirelRouletteBoard* CurRouletteBoard() const;
  float StartupTime() const { return _startupTime; }

 private:
  // The board found for the selected table; a lookup still waiting for
  // its table writes into the slot it was made for, which Reset replaces.
  struct BoardSlot {
    engine::Ref<MirelRouletteBoard> board;
    bool asked = false;
  };
  void LookUpBoard();

  std::shared_ptr<BoardSlot> _curRouletteBoard;
  float _startupTime = 0.0f;
};
