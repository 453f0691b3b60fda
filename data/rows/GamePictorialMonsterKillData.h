#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GamePictorialMonsterKillDataFields.h"

// The kill ranks of the monster book. The rows of one tower, floor and
// monster grade form a ladder, rank 1 first; each rank asks for its
// kill_count kills on top of the ranks before it.
class GamePictorialMonsterKillData : public GamePictorialMonsterKillDataFields {
 public:
  using Ptr = std::shared_ptr<GamePictorialMonsterKillData>;

  static constexpr std::size_t kLadderCapacity = 30;

  static Ptr SingleData;

  // The number of ranks of the ladder.
  static std::int32_t GetMonsterMaxRank(std::int32_t towerKey, std::int32_t floor, std::int32_t grade);
  // Whether rank is the ladder's top rank; false for grade 0.
  static bool IsCurMaxRank(std::int32_t towerKey, std::int32_t floor, std::int32_t grade, std::int32_t rank);
  // The kills that rank + 1 asks for; -1 when the ladder has no such rank.
  static std::int32_t GetMonsterNextKillCount(std::int32_t towerKey, std::int32_t floor, std::int32_t grade,
                                              std::int32_t rank);
  // killCount less the kills of the first `rank` ranks (of the ranks the
  // ladder has); may be negative.
  static std::int32_t GetCurRankKillCount(std::int32_t towerKey, std::int32_t floor, std::int32_t grade,
                                          std::int32_t killCount, std::int32_t rank);
  // The rank reached with killCount kills; 1 below the first rank.
  static std::int32_t GetMonsterOrderByKillCount(std::int32_t towerKey, std::int32_t floor, std::int32_t grade,
                                                 std::int32_t killCount);
};
