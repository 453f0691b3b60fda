#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "data/rows/SharedRow.h"
#include "data/tables/GameSmReviveDataFields.h"

// What reviving a servant of a level (the key) costs: one item, an amount
// per servant rank 1 to 7.
class GameSmReviveData : public GameSmReviveDataFields {
 public:
  using Ptr = std::shared_ptr<GameSmReviveData>;

  static SharedRow<GameSmReviveData> SingleData;

  static Ptr Find(std::int32_t key);
  static Ptr Find_Single(std::int32_t key);
  // Rank2 .. Rank7 for ranks 2 to 7; Rank1 for every other rank.
  static std::int32_t GetValueByRank(const GameSmReviveData& revive, std::int32_t rank);
  // (itemkey, amount) of a level and rank 1 to 7 through the shared row;
  // (0, 0) without a row or for another rank.
  static std::pair<std::int32_t, std::int32_t> GetItemAndValueByRankAndLevel(std::int32_t rank, std::int32_t level);
};
