#pragma once

#include <vector>

#include "features/minigames/ladder/GameDefineBrindle.h"

// One stage of the ladder game as its stage file holds it: the head and
// map, its item records and its enemy records.
struct LadderStage {
  GameDefineBrindle::STAGE_DATA data;
  std::vector<GameDefineBrindle::EAT> eats;
  std::vector<GameDefineBrindle::ENEMY> enemies;
};
