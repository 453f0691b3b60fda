/*
 * Preloads the stadium table once and answers lookups by key or PvP mode from memory, so ReadAll
 * must run before either Get.
 */
#include "data/rows/GameStadiumData.h"

#include "data/store/GameDB.h"

RowCache<GameStadiumData> GameStadiumData::CachedData;

void GameStadiumData::ReadAll() {
  CachedData.FillSorted([](std::vector<std::shared_ptr<GameStadiumData>>& rows) { GameDB::FindAll(rows); },
                        &GameStadiumData::key);
}

GameStadiumData::ConstPtr GameStadiumData::Get(std::int32_t key) {
  return CachedData.First([key](const GameStadiumData& r) { return r.key == key; });
}

// The scan follows key order: if keys 3 and 7 share a mode, 3 is returned.
GameStadiumData::ConstPtr GameStadiumData::Get(const NullableString& pvp_type) {
  return CachedData.First([&](const GameStadiumData& r) { return r.pvpType == pvp_type; });
}
