/*
 * Looks up registration rows through GameDB and gives each row a rarity list that is built when
 * first asked for.
 */
#include "data/rows/GamePictorialItemRegistRarityData.h"

#include <utility>

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

bool GamePictorialItemRegistRarityData::Find(std::int32_t table_key, Ptr& result) {
  return RowLookup::Into(result, [=](Ptr& row) { return GameDB::Find(table_key, row); });
}

bool GamePictorialItemRegistRarityData::FindAll(std::int32_t group_key, List& results) {
  return GameDB::FindAll(group_key, results);
}

const record::Array<std::int32_t>& GamePictorialItemRegistRarityData::RegistableRarityList() const {
  if (!registableRarityList_) registableRarityList_.emplace();
  // A list that has values is not filled again, so later changes to rank_slot_array don't reach
  // it.
  if (registableRarityList_->empty() && rank_slot_array && !rank_slot_array->empty()) {
    *registableRarityList_ = *rank_slot_array;
  }
  return registableRarityList_;
}

void GamePictorialItemRegistRarityData::ReadRegistableRarityList(record::Array<std::int32_t> stored) {
  // Only a none is turned away. A stored empty list is taken over, and the next
  // RegistableRarityList call may fill it from rank_slot_array.
  if (!stored) return;
  registableRarityList_ = std::move(stored);
}
