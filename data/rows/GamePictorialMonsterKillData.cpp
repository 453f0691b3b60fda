/*
 * Works out ranks and kill counts from the ladder of one tower, floor and grade. The top rank is a
 * row count and the next rank's demand is read through the shared row, while the two running sums
 * load the whole ladder into new rows.
 */
#include "data/rows/GamePictorialMonsterKillData.h"

#include <algorithm>
#include <vector>

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GamePictorialMonsterKillData::Ptr GamePictorialMonsterKillData::SingleData =
    std::make_shared<GamePictorialMonsterKillData>();

namespace {

// The sums below go by position, so they depend on the store returning rank 1 first.
std::vector<GamePictorialMonsterKillData::Ptr> Ladder(std::int32_t towerKey, std::int32_t floor, std::int32_t grade) {
  std::vector<GamePictorialMonsterKillData::Ptr> rows;
  rows.reserve(GamePictorialMonsterKillData::kLadderCapacity);
  GameDB::FindAll(towerKey, floor, grade, rows);
  return rows;
}

}  // namespace

std::int32_t GamePictorialMonsterKillData::GetMonsterMaxRank(std::int32_t towerKey, std::int32_t floor,
                                                             std::int32_t grade) {
  // The row count equals the top rank as long as the ranks run from 1 without gaps.
  return GameDB::GetCount_GamePictorialMonsterKillData(towerKey, floor, grade);
}

bool GamePictorialMonsterKillData::IsCurMaxRank(std::int32_t towerKey, std::int32_t floor, std::int32_t grade,
                                                std::int32_t rank) {
  if (grade == 0) return false;
  return rank == GetMonsterMaxRank(towerKey, floor, grade);
}

std::int32_t GamePictorialMonsterKillData::GetMonsterNextKillCount(std::int32_t towerKey, std::int32_t floor,
                                                                   std::int32_t grade, std::int32_t rank) {
  const Ptr row = RowLookup::Shared(
      SingleData, [=](Ptr& target) { return GameDB::Find(towerKey, floor, grade, rank + 1, target); });
  // The number is copied out at once, so the caller never holds the shared row, though the lookup
  // does overwrite it.
  return row ? row->kill_count : -1;
}

std::int32_t GamePictorialMonsterKillData::GetCurRankKillCount(std::int32_t towerKey, std::int32_t floor,
                                                               std::int32_t grade, std::int32_t killCount,
                                                               std::int32_t rank) {
  // Must precede the cast below: a negative rank would turn into a huge unsigned number and
  // subtract the whole ladder.
  if (rank <= 0) return killCount;
  const auto ladder = Ladder(towerKey, floor, grade);
  // A rank above the ladder's top counts the ranks the ladder has.
  const std::size_t ranks = std::min<std::size_t>(static_cast<std::size_t>(rank), ladder.size());
  std::int64_t left = killCount;
  // With steps of 10, 20 and 30 and 45 kills, rank 2 leaves 45 - 30 = 15, and rank 5 is held to
  // three steps and leaves -15.
  for (std::size_t i = 0; i < ranks; ++i) left -= ladder[i]->kill_count;
  return static_cast<std::int32_t>(left);
}

std::int32_t GamePictorialMonsterKillData::GetMonsterOrderByKillCount(std::int32_t towerKey, std::int32_t floor,
                                                                      std::int32_t grade, std::int32_t killCount) {
  std::int32_t result = 1;
  std::int64_t total = 0;
  for (const auto& row : Ladder(towerKey, floor, grade)) {
    total += row->kill_count;
    // Keeps the last rank whose total fits. Steps of 10, 20 and 30 give totals 10, 30 and 60, so
    // 45 kills reach the second row's order and 5 kills keep the starting 1.
    if (total <= killCount) result = row->order;
  }
  return result;
}
