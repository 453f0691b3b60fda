#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/GameItemDropInfoData.h"
#include "data/store/NullableString.h"
#include "data/tables/GameDropMakeDataFields.h"

// Where an item can be obtained by making, under "<drop key>_<rarity name>",
// "<drop key>_none" or "<drop key>_all".
class GameDropMakeData : public GameDropMakeDataFields {
 public:
  static std::shared_ptr<GameDropMakeData> SingleData;

  // A new row; null on a miss.
  static std::shared_ptr<GameDropMakeData> Find(const NullableString& key);
  // The shared row, overwritten in place by the next hit; null on a miss.
  static std::shared_ptr<GameDropMakeData> FindSingle(const NullableString& key);
  // The shared row of the first key of this kind's order (DropSourceKeys)
  // that the table holds for an item's drop key and rarity code; null when
  // none is.
  static std::shared_ptr<GameDropMakeData> FindSingleForRarity(const NullableString& dropKey, std::int32_t rarity);
  // A copy that later lookups leave alone.
  static GameItemDropInfoData CopytoDropInfoData(const GameDropMakeData& src);
};
