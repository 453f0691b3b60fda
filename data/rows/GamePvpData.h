#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GamePvpDataFields.h"

// The grades of the PvP modes. The grades of a mode are read once, grade 1
// first, and kept for the run.
class GamePvpData : public GamePvpDataFields {
 public:
  using Ptr = std::shared_ptr<GamePvpData>;
  using ConstPtr = std::shared_ptr<const GamePvpData>;
  using Ratings = std::vector<ConstPtr>;

  static std::map<std::string, Ratings> _ratings;
  static Ptr SingleData;

  // The shared row of a grade number (of whichever mode the store finds
  // first), or of a mode's grade; null on a miss.
  static Ptr Find_Single(std::int32_t rank);
  static Ptr Find_Single(const NullableString& pvpType, std::int32_t rank);
  static Ptr Find(std::int32_t rank);
  static Ptr Find(const NullableString& pvpType, std::int32_t rank);
  // The mode's grades, grade 1 first; empty (and not kept) for a none mode.
  static const Ratings& GetRatingsByType(const NullableString& pvp_type);
  static ConstPtr GetRatingByRankNumber(const NullableString& pvp_type, std::int32_t rank_number);
};
