#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/GameWeatherSeasonSetDataFields.h"

// The effect sets one weather starts in the field and on the world map.
class GameWeatherSeasonSetData : public GameWeatherSeasonSetDataFields {
 public:
  using Ptr = std::shared_ptr<GameWeatherSeasonSetData>;

  static Ptr SingleData;

  static Ptr Find_Single(std::int32_t key);
  // New rows in store order; never null.
  static std::vector<Ptr> FindAll();
};
