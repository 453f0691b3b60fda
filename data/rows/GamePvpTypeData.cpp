/*
 * Preloads the PvP modes into a static cache, which both Get overloads search: an integer is
 * matched with key, a string with pvpType. Before ReadAll there is nothing to find.
 */
#include "data/rows/GamePvpTypeData.h"

#include "data/store/GameDB.h"

RowCache<GamePvpTypeData> GamePvpTypeData::CachedData(GamePvpTypeData::kCacheCapacity);

void GamePvpTypeData::ReadAll() {
  CachedData.Fill([](std::vector<std::shared_ptr<GamePvpTypeData>>& rows) { GameDB::FindAll(rows); });
}

GamePvpTypeData::ConstPtr GamePvpTypeData::Get(std::int32_t key) {
  return CachedData.First([key](const GamePvpTypeData& r) { return r.key == key; });
}

GamePvpTypeData::ConstPtr GamePvpTypeData::Get(const NullableString& pvp_type) {
  return CachedData.First([&](const GamePvpTypeData& r) { return r.pvpType == pvp_type; });
}
