/*
 * Serves structures from two key maps that fill on demand from the store, and separately preloads
 * the full list. Model and icon path come from the structure's item row, which each structure
 * looks up on first use and then holds.
 */
#include "data/rows/GameStructureData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"
#include "data/tables/GameItemData.h"
#include "util/ResourcePathExtensions.h"

std::unordered_map<std::int32_t, GameStructureData::ConstPtr> GameStructureData::_cachedByKey;
std::unordered_map<std::int32_t, GameStructureData::ConstPtr> GameStructureData::_cachedByItemKey;
RowCache<GameStructureData> GameStructureData::CachedData;

GameStructureData::ConstPtr GameStructureData::FindByKey(std::int32_t key) {
  const auto it = _cachedByKey.find(key);
  if (it != _cachedByKey.end()) return it->second;
  // Only found rows are kept, so an unknown key queries the store again on every call.
  ConstPtr row = RowLookup::NewRow<GameStructureData>(
      [key](std::shared_ptr<GameStructureData>& r) { return GameDB::Find(key, r); });
  CachingData(row);
  return row;
}

GameStructureData::ConstPtr GameStructureData::FindByItemKey(std::int32_t item_key) {
  const auto it = _cachedByItemKey.find(item_key);
  if (it != _cachedByItemKey.end()) return it->second;
  ConstPtr row = RowLookup::NewRow<GameStructureData>(
      [item_key](std::shared_ptr<GameStructureData>& r) { return GameDB::Find_itemKey(item_key, r); });
  CachingData(row);
  return row;
}

// Both maps point at the same row object, so its item row is looked up once whichever key is used.
// If two structures share an item key, the one filed last answers for it.
void GameStructureData::CachingData(const ConstPtr& data) {
  if (!data) return;
  _cachedByKey[data->key] = data;
  _cachedByItemKey[data->item_key] = data;
}

void GameStructureData::ReadAll() {
  CachedData.Fill([](std::vector<std::shared_ptr<GameStructureData>>& rows) { GameDB::FindAll(rows); });
}

std::shared_ptr<const GameItemData> GameStructureData::GetItemData() const {
  // The member is mutable so that const rows can fill it. A null result is not remembered; the
  // next call tries again.
  if (!_itemData) _itemData = GameItemData::Find(item_key);
  return _itemData;
}

std::string GameStructureData::GetModel() const {
  const auto item = GetItemData();
  return item ? item->model_mon.str() : std::string();
}

std::string GameStructureData::GetIconPath() const {
  const auto item = GetItemData();
  return item ? ResourcePathExtensions::GetItemIconPath(*item) : std::string();
}
