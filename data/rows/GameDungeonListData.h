#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameDungeonListDataFields.h"

// The dungeons offered on the party board, preloaded and grouped by dungeon
// group. Names are matched against the localised name of each row.
class GameDungeonListData : public GameDungeonListDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GameDungeonListData>;
  using ConstList = RowCache<GameDungeonListData>::List;

  static constexpr std::size_t kCacheCapacity = 2;

  static RowCache<GameDungeonListData> _cachedData;
  static std::unordered_map<std::int32_t, ConstList> _dungeonNamesByGroup;

  // The start-up preload: every row, and each group's rows in store order.
  static void ReadAll();
  static const ConstList& GetCache() { return _cachedData.Rows(); }
  // The group's rows, or null when it has none.
  static const ConstList* GetDungeonListByGroup(std::int32_t group);
  // The first row whose dungeon_sting reads `name` in the current language.
  static ConstPtr FindByName(const NullableString& name);
};
