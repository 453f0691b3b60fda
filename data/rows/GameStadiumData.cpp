#include "data/rows/GameStadiumData.h"

#include <algorithm>

#include "data/store/GameDB.h"

RowCache<GameStadiumData> GameStadiumData::CachedData;

void GameStadiumData::ReadAll() {
  CachedData.Fill([](std::vector<std::shared_ptr<GameStadiumData>>& rows) { GameDB::FindAll(rows); });
  auto& rows = CachedData.MutableList();
  std::stable_sort(rows.begin(), rows.end(), [](const ConstPtr& a, const ConstPtr& b) { return a->key < b->key; });
}

GameStadiumData::ConstPtr GameStadiumData::Get(std::int32_t key) {
  return CachedData.First([key](const GameStadiumData& r) { return r.key == key; });
}

GameStadiumData::ConstPtr GameStadiumData::Get(const NullableString& pvp_type) {
  return CachedData.First([&](const GameStadiumData& r) { return r.pvpType == pvp_type; });
}
