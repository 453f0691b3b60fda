/*
 * Finds the inventory row by sort or by filter key; the argument type picks the overload, and the
 * method name picks between a new row and the shared one.
 */
#include "data/rows/GameItemStorageData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameItemStorageData> GameItemStorageData::CachedData = std::make_shared<GameItemStorageData>();

std::shared_ptr<GameItemStorageData> GameItemStorageData::Find(const NullableString& sort) {
  return RowLookup::NewRow<GameItemStorageData>([&](auto& r) { return GameDB::Find(sort, r); });
}

std::shared_ptr<GameItemStorageData> GameItemStorageData::Find(std::int32_t filterKey) {
  return RowLookup::NewRow<GameItemStorageData>([&](auto& r) { return GameDB::Find(filterKey, r); });
}

// Both FindSingle overloads fill the same CachedData row, so a hit by filter key also replaces
// what an earlier caller got by sort.
std::shared_ptr<GameItemStorageData> GameItemStorageData::FindSingle(const NullableString& sort) {
  return RowLookup::Shared(CachedData, [&](auto& r) { return GameDB::Find(sort, r); });
}

std::shared_ptr<GameItemStorageData> GameItemStorageData::FindSingle(std::int32_t filterKey) {
  return RowLookup::Shared(CachedData, [&](auto& r) { return GameDB::Find(filterKey, r); });
}
