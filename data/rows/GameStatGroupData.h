#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/tables/GameStatGroupDataFields.h"

// The headed sections of the stat lists, preloaded, with the highest tab and
// order seen since the last clearing.
class GameStatGroupData : public GameStatGroupDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GameStatGroupData>;
  using ConstList = RowCache<GameStatGroupData>::List;

  static constexpr std::int32_t kNoMaximum = -100000;

  static RowCache<GameStatGroupData> CachedData;

  // The start-up preload: every row; the maxima rise to the rows' (never fall).
  static void ReadAll();
  // Empties the list and sets both maxima back.
  static void Clear();
  // The first preloaded group with the group id, or null.
  static ConstPtr Find(std::int32_t id);
  static const ConstList& Get() { return CachedData.Rows(); }
  static std::int32_t HighNumberOfOrder() { return _highNumberOfOrder; }
  static std::int32_t HighNumberOfTab() { return _highNumberOfTab; }

 private:
  static std::int32_t _highNumberOfOrder;
  static std::int32_t _highNumberOfTab;
};
