/*
 * Preloads the dungeon rows into a cache and indexes them by group. ReadAll has to run before the
 * lookups, which search only what it loaded.
 */
#include "data/rows/GameDungeonListData.h"

#include "data/store/GameDB.h"
#include "data/strings/GameStringData.h"

RowCache<GameDungeonListData> GameDungeonListData::_cachedData(GameDungeonListData::kCacheCapacity);
std::unordered_map<std::int32_t, GameDungeonListData::ConstList> GameDungeonListData::_dungeonNamesByGroup;

void GameDungeonListData::ReadAll() {
  // Without this, a second ReadAll would append the rows to the groups of the first.
  _dungeonNamesByGroup.clear();
  _cachedData.Fill([](std::vector<std::shared_ptr<GameDungeonListData>>& rows) { GameDB::FindAll(rows); });
  for (const auto& row : _cachedData.Rows()) _dungeonNamesByGroup[row->dungeon_group].push_back(row);
}

// The pointer leads into the map itself, so the next ReadAll invalidates it.
const GameDungeonListData::ConstList* GameDungeonListData::GetDungeonListByGroup(std::int32_t group) {
  const auto it = _dungeonNamesByGroup.find(group);
  return it == _dungeonNamesByGroup.end() ? nullptr : &it->second;
}

GameDungeonListData::ConstPtr GameDungeonListData::FindByName(const NullableString& name) {
  if (name.IsNull()) return nullptr;
  // Names are resolved row by row during the scan, not stored.
  return _cachedData.First(
      [&](const GameDungeonListData& r) { return GameStringData::Find2(r.dungeon_sting) == name.str(); });
}
