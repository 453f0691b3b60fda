#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameWorldmapInfoDataFields.h"

// The entries (regions) of the world map, preloaded and kept in display
// order. Lookups scan that list, first match wins; a row whose compared text
// is none never matches. The tower key and name lists pair entry by entry:
// both take the open tower entries in the same order.
class GameWorldmapInfoData : public GameWorldmapInfoDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GameWorldmapInfoData>;
  using ConstList = RowCache<GameWorldmapInfoData>::List;

  static RowCache<GameWorldmapInfoData> CachedData;

  // The start-up preload: every row, sorted by `order`. The tower lists are
  // rebuilt from the new rows on their next use.
  static void ReadAll();
  static void Clear();
  static const ConstList& GetCache() { return CachedData.Rows(); }

  static ConstList FindAll(const NullableString& showType);
  static ConstPtr FindByShowType(const NullableString& showType);
  static ConstPtr FindByIndex(std::int32_t Index);
  static ConstPtr FindByOrder(std::int32_t order);
  static ConstPtr FindByTTowerName(const NullableString& ttowerName);
  // showTypeValue01_int of the entry named ttowerName; 0 when none.
  static std::int32_t FindTTowerKey(const NullableString& ttowerName);
  // The name of the first entry whose showTypeValue01_int is the key, of any
  // kind; none when no entry has it.
  static NullableString GetTowerName(std::int32_t ttowerKey);
  // The keys and names of the "ttower" entries with isOpen 1, in list order,
  // built once per preload.
  static const std::vector<std::int32_t>& GetTowerKeyList();
  static const std::vector<NullableString>& GetTowerNameList();

 private:
  static std::optional<std::vector<std::int32_t>> towerKeys;
  static std::optional<std::vector<NullableString>> towerNames;
};
