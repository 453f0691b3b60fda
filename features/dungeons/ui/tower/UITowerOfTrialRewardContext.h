#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "util/Default.h"

// The reward row that the next tower of trial reward view shows: item keys
// and their counts, in the same order. Whoever shows the view fills it
// first; the view releases it once it has filled its slots.
class UITowerOfTrialRewardContext : public Default<UITowerOfTrialRewardContext> {
 public:
  std::optional<std::vector<int>> itemKeys;
  std::vector<std::int64_t> itemCounts;
};
