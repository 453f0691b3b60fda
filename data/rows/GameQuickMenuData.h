#pragma once

#include <memory>

#include "data/rows/RowCache.h"
#include "data/tables/GameQuickMenuDataFields.h"

// The entries of the HUD's quick menu, preloaded.
class GameQuickMenuData : public GameQuickMenuDataFields {
 public:
  using ConstList = RowCache<GameQuickMenuData>::List;

  static constexpr std::size_t kCacheCapacity = 20;

  static RowCache<GameQuickMenuData> CachedData;

  static void ReadAll();
  static void Clear() { CachedData.Clear(); }
  // The preloaded entries (the same list object at every call).
  static const ConstList& List() { return CachedData.Rows(); }
};
