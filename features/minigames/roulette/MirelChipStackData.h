#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "features/minigames/roulette/MirelChipStack.h"

// One stack on a table: one player's chips on one bet cell.
struct MirelChipStackData {
  std::string betName;
  std::string tagID;
  std::int64_t amount = 0;  // the amount when the stack was created
  std::int64_t betUserAID = 0;
  bool isMine = false;
  engine::Ref<MirelChipStack> chipStack;
};
