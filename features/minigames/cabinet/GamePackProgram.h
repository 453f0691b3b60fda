#pragma once

#include <functional>
#include <memory>

#include "features/minigames/arcade/CMainCore.h"

// A game pack's main program as made for one turn-on, and (for a game that
// leaves the cabinet's focus itself) the hook the cabinet binds to leave it.
struct GamePackProgram {
  std::unique_ptr<CMainCore> mainRom;
  std::function<void()>* leaveFocus = nullptr;
};
