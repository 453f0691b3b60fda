#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/RowCache.h"
#include "data/tables/GameUIResourceBarHUDDisplayDataFields.h"

// A resource (item key) of the HUD's wealth display; preloaded.
class GameUIResourceBarHUDDisplayData : public GameUIResourceBarHUDDisplayDataFields {
 public:
  static RowCache<GameUIResourceBarHUDDisplayData> _cachedData;

  // Empties the list, then reads every row into it.
  static void ReadAll();
  static void Clear();
  // The list itself; read as ReadAll does when it holds no row.
  static const RowCache<GameUIResourceBarHUDDisplayData>::List& GetCache();
  // The first listed row of that resource; null when none (also before the
  // preload).
  static std::shared_ptr<const GameUIResourceBarHUDDisplayData> Find(std::int32_t resource_key);
  // Every row, each a new row, read from the store.
  static std::vector<std::shared_ptr<GameUIResourceBarHUDDisplayData>> FindAll();
};
