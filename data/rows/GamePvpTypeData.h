#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GamePvpTypeDataFields.h"

// The PvP modes, preloaded.
class GamePvpTypeData : public GamePvpTypeDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GamePvpTypeData>;

  static constexpr std::size_t kCacheCapacity = 3;

  static RowCache<GamePvpTypeData> CachedData;

  static void ReadAll();
  static ConstPtr Get(std::int32_t key);
  // Equal mode codes match, two none codes included.
  static ConstPtr Get(const NullableString& pvp_type);
  static void Clear() { CachedData.Clear(); }

  // Whether the HUD offers a retry at the end of a match: retryOn is 1.
  bool isRetry() const { return retryOn == 1; }
};
