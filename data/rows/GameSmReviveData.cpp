/*
 * Reads revive costs from the store, keyed by servant level. Callers take a private row, the
 * shared row, or the finished item and amount pair, which joins the shared lookup with the rank
 * choice.
 */
#include "data/rows/GameSmReviveData.h"

#include "data/store/GameDB.h"

SharedRow<GameSmReviveData> GameSmReviveData::SingleData;

GameSmReviveData::Ptr GameSmReviveData::Find(std::int32_t key) {
  auto row = std::make_shared<GameSmReviveData>();
  return GameDB::Find(key, row) ? row : nullptr;
}

GameSmReviveData::Ptr GameSmReviveData::Find_Single(std::int32_t key) {
  return SingleData.Lookup([key](Ptr& row) { return GameDB::Find(key, row); });
}

std::int32_t GameSmReviveData::GetValueByRank(const GameSmReviveData& revive, std::int32_t rank) {
  switch (rank) {
    case 2: return revive.Rank2;
    case 3: return revive.Rank3;
    case 4: return revive.Rank4;
    case 5: return revive.Rank5;
    case 6: return revive.Rank6;
    case 7: return revive.Rank7;
    default: return revive.Rank1;
  }
}

// The range check must stand before GetValueByRank, whose default would price rank 9 as Rank1.
// Rank 3 at a stored level gives (itemkey, Rank3); rank 0 or 8 gives (0, 0).
std::pair<std::int32_t, std::int32_t> GameSmReviveData::GetItemAndValueByRankAndLevel(std::int32_t rank,
                                                                                      std::int32_t level) {
  const Ptr row = Find_Single(level);
  if (!row || rank < 1 || rank > 7) return {0, 0};
  return {row->itemkey, GetValueByRank(*row, rank)};
}
