#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/RowCache.h"
#include "data/tables/GameUIResourceBarHUDListDataFields.h"

// A resource (item key) of the HUD's wealth popup list; preloaded.
class GameUIResourceBarHUDListData : public GameUIResourceBarHUDListDataFields {
 public:
  static RowCache<GameUIResourceBarHUDListData> _cachedData;

  // Empties the list, then reads every row into it.
  static void ReadAll();
  static void Clear();
  // The list itself; read as ReadAll does when it holds no row.
  static const RowCache<GameUIResourceBarHUDListData>::List& GetCache();
  // The first listed row of that resource; null when none (also before the
  // preload).
  static std::shared_ptr<const GameUIResourceBarHUDListData> Find(std::int32_t resource_key);
  // Every row, each a new row, read from the store.
  static std::vector<std::shared_ptr<GameUIResourceBarHUDListData>> FindAll();
};
