/*
 * Preloads the guild levels and answers lookups by scanning them, so ReadAll has to run first.
 */
#include "data/rows/GameGuildLevelData.h"

#include "data/store/GameDB.h"

RowCache<GameGuildLevelData> GameGuildLevelData::Cached(GameGuildLevelData::kCacheCapacity);

void GameGuildLevelData::ReadAll() {
  Cached.Fill([](std::vector<std::shared_ptr<GameGuildLevelData>>& rows) { GameDB::FindAll(rows); });
}

GameGuildLevelData::ConstPtr GameGuildLevelData::Find(std::int32_t level) {
  return Cached.First([level](const GameGuildLevelData& r) { return r.level == level; });
}

std::int32_t GameGuildLevelData::GetGuildLevelByExp(std::int64_t exp) {
  std::int32_t result = 0;
  for (const auto& row : Cached.Rows()) {
    // Stopping at the first threshold not met relies on ascending rows: with levels 1, 2, 3 at 0,
    // 100, 300, an exp of 150 stops at level 3 and gives 2.
    if (exp < static_cast<std::int64_t>(row->nextLevelExp)) break;
    result = row->level;
  }
  return result;
}
