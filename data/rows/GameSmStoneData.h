#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/SharedRow.h"
#include "data/tables/GameSmStoneDataFields.h"

// A summon stone. Both shared-row lookups use the one SingleData; the row
// count of the table is read once and kept.
class GameSmStoneData : public GameSmStoneDataFields {
 public:
  using Ptr = std::shared_ptr<GameSmStoneData>;

  static std::int32_t TOTAL_COUNT;
  static SharedRow<GameSmStoneData> SingleData;

  // By the summon stone's item key (the row's key, not stonePieceKey).
  static Ptr FindByItemKey(std::int32_t item_key);
  static Ptr FindByItemKey_Single(std::int32_t item_key);
  static Ptr FindByActorKey(std::int32_t actor_key);
  static Ptr FindByActorKey_Single(std::int32_t actor_key);
  // The kept row count, read from the store while it is 0.
  static std::int32_t GetCount();
  static void Clear() { TOTAL_COUNT = 0; }
};
