/*
 * Finds summon stones by item key or actor key, each as a fresh row or through one shared row, and
 * keeps the table's row count.
 */
#include "data/rows/GameSmStoneData.h"

#include "data/store/GameDB.h"

std::int32_t GameSmStoneData::TOTAL_COUNT = 0;
SharedRow<GameSmStoneData> GameSmStoneData::SingleData;

GameSmStoneData::Ptr GameSmStoneData::FindByItemKey(std::int32_t item_key) {
  auto row = std::make_shared<GameSmStoneData>();
  return GameDB::Find(item_key, row) ? row : nullptr;
}

GameSmStoneData::Ptr GameSmStoneData::FindByItemKey_Single(std::int32_t item_key) {
  return SingleData.Lookup([item_key](Ptr& row) { return GameDB::Find(item_key, row); });
}

GameSmStoneData::Ptr GameSmStoneData::FindByActorKey(std::int32_t actor_key) {
  auto row = std::make_shared<GameSmStoneData>();
  return GameDB::FindByActorKey(actor_key, row) ? row : nullptr;
}

// Uses the same SingleData as the item key lookup, so finish reading one result before calling
// either.
GameSmStoneData::Ptr GameSmStoneData::FindByActorKey_Single(std::int32_t actor_key) {
  return SingleData.Lookup([actor_key](Ptr& row) { return GameDB::FindByActorKey(actor_key, row); });
}

std::int32_t GameSmStoneData::GetCount() {
  // 0 doubles as "not read yet", so an empty table is queried again on each call.
  if (TOTAL_COUNT == 0) TOTAL_COUNT = GameDB::GetCount_GameSmStoneData();
  return TOTAL_COUNT;
}
