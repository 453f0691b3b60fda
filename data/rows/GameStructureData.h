#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "data/rows/RowCache.h"
#include "data/tables/GameStructureDataFields.h"

class GameItemData;

// A placeable structure of the private land. Structures are read once and
// kept by structure key and by item key for the run; a structure found by
// one key is served by the other too.
class GameStructureData : public GameStructureDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GameStructureData>;
  using ConstList = RowCache<GameStructureData>::List;

  static std::unordered_map<std::int32_t, ConstPtr> _cachedByKey;
  static std::unordered_map<std::int32_t, ConstPtr> _cachedByItemKey;
  static RowCache<GameStructureData> CachedData;

  static ConstPtr FindByKey(std::int32_t key);
  static ConstPtr FindByItemKey(std::int32_t item_key);
  // Files the row under its key and its item key, replacing what was there.
  static void CachingData(const ConstPtr& data);
  // Every structure in store order (not entered in the key maps).
  static void ReadAll();
  static const ConstList& GetCache() { return CachedData.Rows(); }

  // The structure's item row, looked up once it exists; null while the item
  // table has none.
  std::shared_ptr<const GameItemData> GetItemData() const;
  // The item's model and icon path; "" without an item row.
  std::string GetModel() const;
  std::string GetIconPath() const;

 private:
  mutable std::shared_ptr<const GameItemData> _itemData;
};
