#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "data/tables/GameRecipeRarityRateDataFields.h"

// The chances of one crafting level of one rate group, under the hash of
// "<rarity_rate_key>_<experience_lv>".
class GameRecipeRarityRateData : public GameRecipeRarityRateDataFields {
 public:
  using Flags = std::array<bool, 5>;

  static std::shared_ptr<GameRecipeRarityRateData> SingleData;

  // A new row; null on a miss.
  static std::shared_ptr<GameRecipeRarityRateData> Find(std::int32_t rarity_rate_key, std::int32_t experience_lv);
  // The shared row: blanked, then filled with the level's row; null on a
  // miss (the shared row then reads blank).
  static std::shared_ptr<GameRecipeRarityRateData> Find_Single(std::int32_t rarity_rate_key,
                                                               std::int32_t experience_lv);

  // Sets every member to 0 and false and drops the flag caches.
  void Clear();
  // Entry i: Rarity<i+1> is above 0. Built on the first read, kept until
  // Clear.
  const Flags& GetRarityArray() const;
  // The same over big_Rarity1 to big_Rarity5.
  const Flags& GetBigRarityArray() const;

 private:
  mutable std::optional<Flags> _rarityArray;
  mutable std::optional<Flags> _bigRarityArray;
};
