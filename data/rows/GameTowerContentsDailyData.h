#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameTowerContentsDailyDataFields.h"

// One reward level of a daily tower attack: its gauge and chest icon.
class GameTowerContentsDailyData : public GameTowerContentsDailyDataFields {
 public:
  using Ptr = std::shared_ptr<GameTowerContentsDailyData>;

  static Ptr SingleData;

  static Ptr Find_Single(std::int32_t towerAtkkeyDaily, std::int32_t rewardLv);
};
