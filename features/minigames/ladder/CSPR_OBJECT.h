#pragma once

#include <cstdint>

#include "features/minigames/arcade/CSPR_OBJECT_BASE.h"

// The ladder game's sprite object: the engine's, with the numbers an item
// or an enemy takes from its stage record.
class CSPR_OBJECT : public CSPR_OBJECT_BASE {
 public:
  std::int32_t lastX = 0;
  std::int32_t lastY = 0;
  std::int32_t score = 0;
  std::int32_t isfood = 0;
  std::int32_t iseffect = 0;
  std::int32_t enemy_id = 0;
  std::int32_t addenemy = 0;
  std::int32_t killenemy = 0;
};
