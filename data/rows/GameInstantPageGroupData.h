#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameInstantPageGroupDataFields.h"

// The pages of the dungeon selection, preloaded; lookups scan the list,
// first match wins. The framework's clear-all does not empty it.
class GameInstantPageGroupData : public GameInstantPageGroupDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GameInstantPageGroupData>;
  using ConstList = RowCache<GameInstantPageGroupData>::List;

  static constexpr std::size_t kCacheCapacity = 10;

  static RowCache<GameInstantPageGroupData> CachedData;

  static void ReadAll();
  static void Clear() { CachedData.Clear(); }
  static const ConstList& GetCache() { return CachedData.Rows(); }

  // A row whose groupType is none never matches.
  static ConstPtr FindByGroupType(const NullableString& groupType);
  static ConstPtr FindByDungeonGroup(std::int32_t dungeonGroup);
  // Appends the pages of groupPage to *result; false, doing nothing, without a list.
  static bool FindAllByGroupPage(std::int32_t groupPage, ConstList* result);
};
