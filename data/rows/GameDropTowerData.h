#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/rows/GameItemDropInfoData.h"
#include "data/store/NullableString.h"
#include "data/tables/GameDropTowerDataFields.h"

// Where an item can be obtained in a tower, under "<drop key>_<rarity name>",
// "<drop key>_none" or "<drop key>_all".
class GameDropTowerData : public GameDropTowerDataFields {
 public:
  static std::shared_ptr<GameDropTowerData> SingleData;

  // A new row; null on a miss.
  static std::shared_ptr<GameDropTowerData> Find(const NullableString& key);
  // The shared row, overwritten in place by the next hit; null on a miss.
  static std::shared_ptr<GameDropTowerData> FindSingle(const NullableString& key);
  // The shared row of the first key of this kind's order (DropSourceKeys)
  // that the table holds for an item's drop key and rarity code; null when
  // none is.
  static std::shared_ptr<GameDropTowerData> FindSingleForRarity(const NullableString& dropKey, std::int32_t rarity);
  // A copy that later lookups leave alone.
  static GameItemDropInfoData CopytoDropInfoData(const GameDropTowerData& src, std::int32_t floor);
  // One copy per floor from dropContentValue03 to dropContentValue04
  // inclusive, each with its floor; none when the first floor is above the
  // last.
  static std::vector<GameItemDropInfoData> CopyFloors(const GameDropTowerData& src);
};
