#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/tables/GameGuildLevelDataFields.h"

// The guild levels, preloaded lowest first, with the experience each is
// reached at.
class GameGuildLevelData : public GameGuildLevelDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GameGuildLevelData>;

  static constexpr std::size_t kCacheCapacity = 5;

  static RowCache<GameGuildLevelData> Cached;

  static void ReadAll();
  static std::int32_t Count() { return static_cast<std::int32_t>(Cached.Rows().size()); }
  static ConstPtr Find(std::int32_t level);
  // The level of the last row reached (exp at least its nextLevelExp) before
  // the first row not reached; 0 when the first is not reached.
  static std::int32_t GetGuildLevelByExp(std::int64_t exp);
};
