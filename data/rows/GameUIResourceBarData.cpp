/*
 * Reads resource bar rows from GameDB by key or by layer name, in two styles. Find passes a new
 * row to the query, while Find_Single passes SingleData. A caller that keeps a row across further
 * lookups needs Find, since both Find_Single overloads write to the same object.
 */
#include "data/rows/GameUIResourceBarData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameUIResourceBarData> GameUIResourceBarData::SingleData = std::make_shared<GameUIResourceBarData>();

std::shared_ptr<GameUIResourceBarData> GameUIResourceBarData::Find(std::int32_t key) {
  return RowLookup::NewRow<GameUIResourceBarData>([&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameUIResourceBarData> GameUIResourceBarData::Find(const NullableString& layer_name) {
  return RowLookup::NewRow<GameUIResourceBarData>([&](auto& r) { return GameDB::Find(layer_name, r); });
}

std::shared_ptr<GameUIResourceBarData> GameUIResourceBarData::Find_Single(std::int32_t key) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(key, r); });
}

std::shared_ptr<GameUIResourceBarData> GameUIResourceBarData::Find_Single(const NullableString& layer_name) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(layer_name, r); });
}
