#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameStadiumDataFields.h"

// The stadium of each PvP mode, preloaded and kept in ascending key order.
class GameStadiumData : public GameStadiumDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GameStadiumData>;
  using ConstList = RowCache<GameStadiumData>::List;

  static RowCache<GameStadiumData> CachedData;

  static void ReadAll();
  static const ConstList& Data() { return CachedData.Rows(); }
  static ConstPtr Get(std::int32_t key);
  // Equal mode codes match, two none codes included.
  static ConstPtr Get(const NullableString& pvp_type);
  static void Clear() { CachedData.Clear(); }
};
