#pragma once

#include <memory>
#include <vector>

#include "data/tables/GameDyeDataFields.h"

// A colour of the dyeing screen and the item it costs; "default" as the
// colour marks the entry that takes a dye off again.
class GameDyeData : public GameDyeDataFields {
 public:
  // Every dye row, each a new row, in store order.
  static std::vector<std::shared_ptr<GameDyeData>> FindAll();
};
