#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/GameItemDropInfoData.h"
#include "data/store/NullableString.h"
#include "data/tables/GameDropInstantDataFields.h"

// Where an item can be obtained in an instant dungeon, under "<drop key>_<rarity name>",
// "<drop key>_none" or "<drop key>_all".
class GameDropInstantData : public GameDropInstantDataFields {
 public:
  static std::shared_ptr<GameDropInstantData> SingleData;

  // A new row; null on a miss.
  static std::shared_ptr<GameDropInstantData> Find(const NullableString& key);
  // The shared row, overwritten in place by the next hit; null on a miss.
  static std::shared_ptr<GameDropInstantData> FindSingle(const NullableString& key);
  // The shared row of the first key of this kind's order (DropSourceKeys)
  // that the table holds for an item's drop key and rarity code; null when
  // none is.
  static std::shared_ptr<GameDropInstantData> FindSingleForRarity(const NullableString& dropKey, std::int32_t rarity);
  // A copy that later lookups leave alone.
  static GameItemDropInfoData CopytoDropInfoData(const GameDropInstantData& src);
};
