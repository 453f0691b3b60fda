/*
 * Preloads the ticket rows and searches them in memory; the key given to Find is compared with
 * ticketItem.
 */
#include "data/rows/GamePrivateStoreData.h"

#include "data/store/GameDB.h"

RowCache<GamePrivateStoreData> GamePrivateStoreData::CachedData;

void GamePrivateStoreData::ReadAll() {
  // The auto parameter takes whatever list type Fill passes.
  CachedData.Fill([](auto& rows) { return GameDB::FindAll(rows); });
}

void GamePrivateStoreData::Clear() { CachedData.Clear(); }

std::shared_ptr<const GamePrivateStoreData> GamePrivateStoreData::Find(std::int32_t key) {
  return CachedData.First([&](const GamePrivateStoreData& r) { return r.ticketItem == key; });
}
