#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/GameItemDropInfoData.h"
#include "data/store/NullableString.h"
#include "data/tables/GameDropGatherDataFields.h"

// Where an item can be obtained by gathering, under "<drop key>_<rarity name>",
// "<drop key>_none" or "<drop key>_all".
class GameDropGatherData : public GameDropGatherDataFields {
 public:
  static std::shared_ptr<GameDropGatherData> SingleData;

  // A new row; null on a miss.
  static std::shared_ptr<GameDropGatherData> Find(const NullableString& key);
  // The shared row, overwritten in place by the next hit; null on a miss.
  static std::shared_ptr<GameDropGatherData> FindSingle(const NullableString& key);
  // The shared row of the first key of this kind's order (DropSourceKeys)
  // that the table holds for an item's drop key and rarity code; null when
  // none is.
  static std::shared_ptr<GameDropGatherData> FindSingleForRarity(const NullableString& dropKey, std::int32_t rarity);
  // A copy that later lookups leave alone.
  static GameItemDropInfoData CopytoDropInfoData(const GameDropGatherData& src);
};
