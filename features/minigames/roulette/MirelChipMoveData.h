#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/minigames/roulette/MirelChipModel.h"

// A chip on its way from the betting player's hand to a bet cell.
struct MirelChipMoveData {
  std::int64_t amount = 0;            // value of the chip, also its type
  engine::Vector3 targetPosition;     // the cell's position, 0.02 higher
  std::string betName;
  std::string tagID;
  std::int64_t betUserAID = 0;
  bool isMine = false;
  engine::Ref<MirelChipModel> chipModel;
};
