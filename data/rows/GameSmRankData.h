#pragma once

#include <cstdint>
#include <unordered_map>

#include "data/tables/GameSmRankDataFields.h"

// The highest level of each servant rank, preloaded at start-up.
class GameSmRankData : public GameSmRankDataFields {
 public:
  static constexpr std::size_t kCapacity = 5;

  static std::int32_t _maxRank;
  static std::unordered_map<std::int32_t, std::int32_t> _maxLevelByRank;

  // Rows in store order; a later row of a rank replaces an earlier one.
  static void ReadAll();
  static void Clear();
  static std::int32_t MaxRank() { return _maxRank; }
  // 0 for a rank the preload did not see.
  static std::int32_t GetMaxLevelByRank(std::int32_t rank);
};
