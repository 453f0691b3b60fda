/*
 * Finds the rates of a crafting level under one hashed key and turns them into flags telling which
 * rarities can occur. Both lookups build the key through RateKey, and the flags are computed on
 * first read and kept in the row.
 */
#include "data/rows/GameRecipeRarityRateData.h"

#include "data/rows/RowKeys.h"
#include "data/rows/RowLookup.h"
#include "data/rows/RowText.h"
#include "data/store/GameDB.h"

namespace {

// The separator keeps pairs apart before hashing: (1, 23) gives "1_23" and (12, 3) gives "12_3".
std::int32_t RateKey(std::int32_t rarity_rate_key, std::int32_t experience_lv) {
  return RowKeys::Hash(RowText::JoinKey(rarity_rate_key, experience_lv));
}

}  // namespace

std::shared_ptr<GameRecipeRarityRateData> GameRecipeRarityRateData::SingleData =
    std::make_shared<GameRecipeRarityRateData>();

std::shared_ptr<GameRecipeRarityRateData> GameRecipeRarityRateData::Find(std::int32_t rarity_rate_key,
                                                                         std::int32_t experience_lv) {
  const std::int32_t key = RateKey(rarity_rate_key, experience_lv);
  return RowLookup::NewRow<GameRecipeRarityRateData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameRecipeRarityRateData> GameRecipeRarityRateData::Find_Single(std::int32_t rarity_rate_key,
                                                                                std::int32_t experience_lv) {
  // Blanking first also drops the flag arrays built for the previous level, which could otherwise
  // be returned beside the new rates.
  if (SingleData) SingleData->Clear();
  const std::int32_t key = RateKey(rarity_rate_key, experience_lv);
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}

void GameRecipeRarityRateData::Clear() { *this = GameRecipeRarityRateData(); }

const GameRecipeRarityRateData::Flags& GameRecipeRarityRateData::GetRarityArray() const {
  // Rates of 50, 0, 10, 0, 0 give true, false, true, false, false.
  if (!_rarityArray) _rarityArray = Flags{Rarity1 > 0, Rarity2 > 0, Rarity3 > 0, Rarity4 > 0, Rarity5 > 0};
  return *_rarityArray;
}

const GameRecipeRarityRateData::Flags& GameRecipeRarityRateData::GetBigRarityArray() const {
  if (!_bigRarityArray) {
    _bigRarityArray = Flags{big_Rarity1 > 0, big_Rarity2 > 0, big_Rarity3 > 0, big_Rarity4 > 0, big_Rarity5 > 0};
  }
  return *_bigRarityArray;
}
