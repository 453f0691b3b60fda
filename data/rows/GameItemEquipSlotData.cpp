/*
 * Answers slot lookups from rows held in memory. ReadAll has to run first, because the lookups
 * scan only the cache and do not ask the store themselves.
 */
#include "data/rows/GameItemEquipSlotData.h"

#include "data/store/GameDB.h"

RowCache<GameItemEquipSlotData> GameItemEquipSlotData::CachedData(40);

void GameItemEquipSlotData::ReadAll() {
  CachedData.Fill([](auto& rows) { return GameDB::FindAll(rows); });
}

std::shared_ptr<const GameItemEquipSlotData> GameItemEquipSlotData::Find(const NullableString& itemType) {
  return CachedData.First([&](const GameItemEquipSlotData& r) { return r.itemtype == itemType; });
}

std::shared_ptr<const GameItemEquipSlotData> GameItemEquipSlotData::FindSlotTypeAndSort(
    std::int32_t slot_type, const NullableString& sort) {
  return CachedData.First([&](const GameItemEquipSlotData& r) {
    // Testing the row's side is enough: a none argument could only equal a row whose sort is none,
    // and such rows are already ruled out.
    return r.slot_type == slot_type && !r.sort.IsNull() && r.sort == sort;
  });
}

std::shared_ptr<const GameItemEquipSlotData> GameItemEquipSlotData::FindSlotTypeAndItemType(
    std::int32_t slot_type, const NullableString& itemType) {
  return CachedData.First([&](const GameItemEquipSlotData& r) {
    return r.slot_type == slot_type && !r.itemtype.IsNull() && r.itemtype == itemType;
  });
}
