#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/rows/RowCache.h"
#include "data/tables/GameDimensionDataFields.h"

// The dimensions (game worlds) a player picks a character in, preloaded into
// a list and a key map. Each row decides once whether it is offered to this
// player, from its join list and the first region the network connector
// reports. That decision only picks what the selection screen offers; the
// server decides what a player may join.
class GameDimensionData : public GameDimensionDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GameDimensionData>;
  using ConstList = RowCache<GameDimensionData>::List;

  static constexpr std::size_t kCacheCapacity = 11;

  static RowCache<GameDimensionData> CachesList;
  static std::unordered_map<std::int32_t, ConstPtr> CachesDic;

  // The start-up preload: both caches replaced by every row. The clear-all
  // leaves them.
  static void ReadAllCaches();
  static const ConstList& GetDatas() { return CachesList.Rows(); }
  static ConstPtr Find(std::int32_t key);

  // Whether the dimension is offered: never for a key below 1; otherwise
  // "inclusion" offers it only in the listed regions and any other display
  // type (none included) only outside them, and without a join list or a
  // known region (the connector's RegionName: the configured region, then
  // the device's) it is not offered. Decided at the first question and kept
  // for the row's life.
  bool isDisPlayOn() const;

 private:
  // -1 until decided, then 0 (hidden) or 1 (shown).
  mutable std::int32_t _displayStatus = -1;
};
