#pragma once

#include <memory>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameFusionDataFields.h"

// A fusion recipe under its text key: an item key as decimal text, an item
// type, or a key of the fusion screens' own.
class GameFusionData : public GameFusionDataFields {
 public:
  // Every recipe, read on first use and kept for the run.
  static RowCache<GameFusionData> Cached;

  // A new row; a blank one (every member 0 or none) when the table lacks the
  // key.
  static std::shared_ptr<GameFusionData> Find(const NullableString& stringKey);
  // `data` becomes a new row of that key (true), or none (false).
  static bool TryGet(const NullableString& stringKey, std::shared_ptr<GameFusionData>& data);
  // The cached list itself; while the table has no row every call asks the
  // store again.
  static const RowCache<GameFusionData>::List& FindAll();
};
