/*
 * Keeps the rank key rows in one static cache: ReadAll fills it, Find searches it and Clear
 * empties it, after which ReadAll must run again.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/tables/GameRankingKeyDataFields.h"

// The content type of each rank key, preloaded.
class GameRankingKeyData : public GameRankingKeyDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GameRankingKeyData>;

  static constexpr std::size_t kCacheCapacity = 5;

  static RowCache<GameRankingKeyData> CachedData;

  static void ReadAll();
  static ConstPtr Find(std::int32_t key);
  static void Clear() { CachedData.Clear(); }
};
