/*
 * Preloads the inventory tab rows and groups their item types by second-level tab on first
 * request. The groups derive from the preloaded rows, so both are dropped together.
 */
#include "data/rows/GameStorageUIData.h"

#include "data/store/GameDB.h"

RowCache<GameStorageUIData> GameStorageUIData::CachedData(70);
std::map<std::string, GameStorageUIData::TypeList, std::less<>> GameStorageUIData::_StorageUIDataTypeLists;

void GameStorageUIData::ReadAll() {
  // Lists built from the previous rows must go, or tabs would keep answering with old item types.
  _StorageUIDataTypeLists.clear();
  CachedData.Fill([](auto& rows) { return GameDB::FindAll(rows); });
}

void GameStorageUIData::Clear() {
  CachedData.Clear();
  _StorageUIDataTypeLists.clear();
}

std::shared_ptr<const GameStorageUIData> GameStorageUIData::FindByItemType(const NullableString& item_type) {
  // The null test keeps a none item type from matching rows that have none.
  return CachedData.First(
      [&](const GameStorageUIData& r) { return !r.itemType.IsNull() && r.itemType == item_type; });
}

const GameStorageUIData::TypeList& GameStorageUIData::FindAllTypeList(const NullableString& tabSecond) {
  static const TypeList kNone;
  // A list built from no rows would stay empty after the preload.
  if (tabSecond.IsNull() || CachedData.Rows().empty()) return kNone;
  if (const auto it = _StorageUIDataTypeLists.find(tabSecond.str()); it != _StorageUIDataTypeLists.end()) {
    return it->second;
  }
  TypeList types;
  types.reserve(20);
  for (const auto& row : CachedData.Rows()) {
    if (!row->TabSecond.IsNull() && row->TabSecond == tabSecond) types.push_back(row->itemType);
  }
  // Map entries stay in place as others are added, so the returned reference holds until ReadAll
  // or Clear. A tab without matches is kept as an empty list.
  return _StorageUIDataTypeLists.emplace(tabSecond.str(), std::move(types)).first->second;
}
