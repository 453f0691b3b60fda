#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameInstantGroupDataFields.h"

// The entries of the dungeon selection pages, preloaded; lookups scan the
// list, first match wins, and the FindAllBy forms append to the caller's
// list without emptying it.
class GameInstantGroupData : public GameInstantGroupDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GameInstantGroupData>;
  using ConstList = RowCache<GameInstantGroupData>::List;

  static constexpr std::size_t kCacheCapacity = 17;

  static RowCache<GameInstantGroupData> CachedData;

  static void ReadAll();
  static void Clear() { CachedData.Clear(); }
  static const ConstList& GetCache() { return CachedData.Rows(); }

  static ConstPtr FindByIndex(std::int32_t index);
  static ConstPtr FindByIndexViewList(std::int32_t index, std::int32_t viewList);
  static ConstPtr FindByDungeonID(std::int32_t dungeon_id);
  // A row whose groupType is none never matches.
  static ConstPtr FindByGroupView(const NullableString& group_type, std::int32_t viewListGroup);
  static void FindAllByIndex(std::int32_t index, ConstList& result);
  static void FindAllByGroupType(const NullableString& group_type, ConstList& result);
  static void FindAllByViewList(std::int32_t viewList, ConstList& result);
};
