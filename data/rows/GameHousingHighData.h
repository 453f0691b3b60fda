#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameHousingHighDataFields.h"

// One building height of the private land and the land level that allows it.
class GameHousingHighData : public GameHousingHighDataFields {
 public:
  using Ptr = std::shared_ptr<GameHousingHighData>;

  static Ptr SingleData;

  static Ptr FindSingle(std::int32_t key);
};
