/*
 * Fetches a product's unlock condition from GameDB by number. Find_Single suits a check made at
 * once, because the next hit refills the same row; Find returns a separate one.
 */
#include "data/rows/GameShopConditionData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameShopConditionData> GameShopConditionData::SingleData = std::make_shared<GameShopConditionData>();

std::shared_ptr<GameShopConditionData> GameShopConditionData::Find(std::int32_t key) {
  return RowLookup::NewRow<GameShopConditionData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameShopConditionData> GameShopConditionData::Find_Single(std::int32_t key) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}
