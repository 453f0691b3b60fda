/*
 * Turns screen touches into picks on the selected table's board. OnTouchedScreen filters the
 * touches, has LookUpBoard find the board and hands it the camera ray. The lookup can be answered
 * at once or when the table registers later, so the answer goes into a shared slot; Reset swaps
 * the slot, and a late answer for an earlier table then finds its weak pointer expired.
 */
#include "features/minigames/mode/MirelMiniGameInput.h"

#include <optional>

#include "engine/math/Ray.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/roulette/MirelRouletteBoard.h"
#include "input/MirelTouch.h"
#include "services/ClientCoreFace.h"
#include "services/InputCameraFace.h"

MirelMiniGameInput::MirelMiniGameInput() : _curRouletteBoard(std::make_shared<BoardSlot>()) {}

MirelMiniGameInput::~MirelMiniGameInput() = default;

void MirelMiniGameInput::SetSetStartupTime() { _startupTime = ClientCoreFace::Get().RealtimeSinceStartup(); }

void MirelMiniGameInput::Reset() { _curRouletteBoard = std::make_shared<BoardSlot>(); }

MirelRouletteBoard* MirelMiniGameInput::CurRouletteBoard() const { return _curRouletteBoard->board.Get(); }

void MirelMiniGameInput::LookUpBoard() {
  // While the table is still unregistered, asked stays set, so repeated touches leave one waiting
  // callback rather than a pile of them.
  if (_curRouletteBoard->asked && !_curRouletteBoard->board.Get()) {
    // Asked before and found: the board has gone since; ask again.
    if (MirelRoulette::GetRoulette(MirelRoulette::CurSelectedTagID())) _curRouletteBoard->asked = false;
  }
  if (_curRouletteBoard->asked) return;
  _curRouletteBoard->asked = true;
  std::weak_ptr<BoardSlot> slot = _curRouletteBoard;
  MirelRoulette::GetRoulette(MirelRoulette::CurSelectedTagID(), [slot](MirelRoulette* table) {
    if (std::shared_ptr<BoardSlot> live = slot.lock()) live->board = engine::Ref<MirelRouletteBoard>(table->RouletteBoard());
  });
}

void MirelMiniGameInput::OnTouchedScreen(std::vector<MirelTouch>& touches, bool /*bediterMode*/) {
  if (touches.empty()) return;
  // Started at 10.0, a touch at 10.1 is dropped and one at 10.3 goes on.
  if (ClientCoreFace::Get().RealtimeSinceStartup() - _startupTime < kStartupSeconds) return;
  InputCameraFace& input = InputCameraFace::Get();
  if (!input.HasPlay()) return;
  // Comes before the finger count, so a two-finger touch can already start the lookup.
  LookUpBoard();
  if (touches.size() != 1) return;
  const MirelTouch& touch = touches.front();
  const std::optional<engine::Ray> ray = input.GameCameraScreenPointToRay(touch.position);
  if (!ray) return;
  if (MirelRouletteBoard* board = _curRouletteBoard->board.Get()) board->Pick(*ray, touch);
}
