#pragma once

#include <cstdint>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameRarityDataFields.h"

// A rarity name and its number. The rows are preloaded at start-up and
// convert names to numbers and back.
class GameRarityData : public GameRarityDataFields {
 public:
  static RowCache<GameRarityData> CachedData;

  static void ReadAll();
  static void Clear();
  // Opt_slot of the first row whose name equals `name` exactly; 0 when none
  // does (also before the preload).
  static std::int32_t ToNumber(const NullableString& name);
  // The name of the first row whose Opt_slot equals `number`; "" when none.
  static NullableString ToText(std::int32_t number);
};
