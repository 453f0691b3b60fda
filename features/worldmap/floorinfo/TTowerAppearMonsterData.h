#pragma once

#include "features/worldmap/net/WorldmapStageType.h"

// One monster of a floor's field or tower as the floor's info lists it: its
// actor key (999999 for a stage not visited yet, -1 for a filler entry) and
// its level range.
struct TTowerAppearMonsterData {
  MirelAreaType areaType = MirelAreaType::None;
  int monster_key = 0;
  int max_lvl = 0;
  int min_lvl = 0;
};
