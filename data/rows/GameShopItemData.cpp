/*
 * Lends shop product rows from a pool: Find takes a row, fills it from GameDB and passes it to the
 * caller, who may return it through RELEASE.
 */
#include "data/rows/GameShopItemData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"
#include "engine/core/Log.h"

GuardedRowPool<GameShopItemData> GameShopItemData::POOLS(GameShopItemData::kPoolBlock, GameShopItemData::kPoolRoom);

std::shared_ptr<GameShopItemData> GameShopItemData::GET() { return POOLS.Take(); }

void GameShopItemData::RELEASE(std::shared_ptr<GameShopItemData> data) {
  if (!data) return;
  // The uid is read before the move, which may leave data empty when the warning needs it.
  const std::int32_t uid = data->uid;
  if (!POOLS.Give(std::move(data))) {
    engine::Log::Warning("GameShopItemData", "RELEASE of a row that is in the pool already (uid {0}) ignored", uid);
  }
}

std::shared_ptr<GameShopItemData> GameShopItemData::Find(std::int32_t uid) {
  std::shared_ptr<GameShopItemData> row = GET();
  if (RowLookup::Into(row, [&](auto& r) { return GameDB::Find(uid, r); })) return row;
  POOLS.Give(std::move(row));
  return nullptr;
}
