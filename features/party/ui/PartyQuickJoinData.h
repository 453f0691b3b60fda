#pragma once

#include <cstdint>

// The choices of the quick-join popup: the contents (its position in the
// contents list), the floor or dungeon, and the goal or difficulty.
struct PartyQuickJoinData {
  std::int32_t MainContentsIndex = 0;
  std::int32_t SubContentsIndex = 0;
  std::int32_t TargetIndex = 0;

  // The first choices of a contents: the first floor (or dungeon) and goal.
  void SetDefault(std::int32_t contentsIndex) {
    MainContentsIndex = contentsIndex;
    SubContentsIndex = contentsIndex == 2 ? 0 : 1;
    TargetIndex = 0;
  }

  bool operator==(const PartyQuickJoinData&) const = default;
};
