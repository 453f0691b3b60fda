#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameWayPointDataFields.h"

// The tower waypoints, preloaded; lookups scan the list, first match wins.
class GameWayPointData : public GameWayPointDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GameWayPointData>;

  static constexpr std::size_t kCacheCapacity = 5;

  static RowCache<GameWayPointData> CachedData;

  static void ReadAll();
  static void Clear() { CachedData.Clear(); }

  static ConstPtr GetByKey(std::int32_t key);
  static ConstPtr GetByTowerKey(std::int32_t towerKey);
  // Equal texts match, and a none name matches a row whose name is none.
  static ConstPtr GetByTowerName(const NullableString& towerName);
};
