#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/GameTowerStageDataFields.h"

// One floor of a tower, addressed by tower key and floor number.
class GameTowerStageData : public GameTowerStageDataFields {
 public:
  using Ptr = std::shared_ptr<GameTowerStageData>;
  using List = std::vector<Ptr>;

  static Ptr SingleData;

  static Ptr Find(std::int32_t key, std::int32_t floor);
  static Ptr Find_Single(std::int32_t key, std::int32_t floor);
  // New rows of every floor of the tower, in store order; never null.
  static List FindAll(std::int32_t key);
};
