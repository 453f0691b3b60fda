#pragma once

#include <vector>

#include "features/minigames/ladder/_GAMEDEFINE_BRINDLE_.h"

// One stage of the ladder game as its stage file holds it: the head and
// map, its item records and its enemy records.
struct LadderStage {
  _GAMEDEFINE_BRINDLE_::STAGE_DATA data;
  std::vector<_GAMEDEFINE_BRINDLE_::EAT> eats;
  std::vector<_GAMEDEFINE_BRINDLE_::ENEMY> enemies;
};
