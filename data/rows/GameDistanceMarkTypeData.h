#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/GameDistanceMarkTypeDataFields.h"

// The kinds of ground range marks, preloaded at start-up and read by position.
class GameDistanceMarkTypeData : public GameDistanceMarkTypeDataFields {
 public:
  using Ptr = std::shared_ptr<GameDistanceMarkTypeData>;

  static std::vector<Ptr> Cached;

  // Replaces Cached with every row, in store order.
  static void ReadAll();
  static void Clear() { Cached.clear(); }
  static std::int32_t GetNumCached() { return static_cast<std::int32_t>(Cached.size()); }
  // The preloaded row at a position from 0; null outside 0 .. GetNumCached() - 1.
  static Ptr GetCachedByIndex(std::int32_t index);
};
