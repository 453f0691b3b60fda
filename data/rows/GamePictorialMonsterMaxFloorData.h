#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/tables/GamePictorialMonsterMaxFloorDataFields.h"

// The highest floor of each tower that the monster book offers, preloaded.
class GamePictorialMonsterMaxFloorData : public GamePictorialMonsterMaxFloorDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GamePictorialMonsterMaxFloorData>;

  static constexpr std::size_t kCacheCapacity = 2;

  static RowCache<GamePictorialMonsterMaxFloorData> CachedData;

  static void ReadAll();
  static ConstPtr FindByTTower(std::int32_t ttower);
  static void Clear() { CachedData.Clear(); }
};
