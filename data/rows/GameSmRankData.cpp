/*
 * Loads the rank table once into a map from rank to level cap and tracks the highest rank; until
 * ReadAll has run, lookups give 0.
 */
#include "data/rows/GameSmRankData.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/store/GameDB.h"

std::int32_t GameSmRankData::_maxRank = 0;
std::unordered_map<std::int32_t, std::int32_t> GameSmRankData::_maxLevelByRank(GameSmRankData::kCapacity);

void GameSmRankData::ReadAll() {
  // Needed on a reload: the maximum below only grows, and old ranks would stay in the map.
  Clear();
  std::vector<std::shared_ptr<GameSmRankData>> rows;
  rows.reserve(kCapacity);
  GameDB::FindAll(rows);
  for (const auto& row : rows) {
    if (!row) continue;
    _maxRank = std::max(_maxRank, row->rank);
    // For a repeated rank the last row wins.
    _maxLevelByRank[row->rank] = row->maxLv;
  }
}

void GameSmRankData::Clear() {
  _maxLevelByRank.clear();
  _maxRank = 0;
}

std::int32_t GameSmRankData::GetMaxLevelByRank(std::int32_t rank) {
  const auto it = _maxLevelByRank.find(rank);
  return it == _maxLevelByRank.end() ? 0 : it->second;
}
