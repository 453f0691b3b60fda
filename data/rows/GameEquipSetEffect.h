#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/GameEquipSetEffectFields.h"

// The bonuses that an equipment set grants in steps by the number of pieces
// worn; the step arrays run in parallel, their length given by
// setEffectNumArray.
class GameEquipSetEffect : public GameEquipSetEffectFields {
 public:
  static std::shared_ptr<GameEquipSetEffect> SingleData;

  // The shared row, overwritten by the next call; null on a miss.
  static std::shared_ptr<GameEquipSetEffect> FindSingle(std::int32_t id);

  // The indexes of the steps that a set effect section shows: every step of
  // setEffectNumArray whose kind is "stat" or "skill" (a step without a kind
  // is not shown). A skipped step keeps its index for the others.
  std::vector<std::int32_t> GetShownSteps() const;
};
