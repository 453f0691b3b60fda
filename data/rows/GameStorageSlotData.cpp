/*
 * Answers which slot counts an inventory can have, querying the store for the exact, next or
 * largest step and giving null when there is none.
 */
#include "data/rows/GameStorageSlotData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameStorageSlotData> GameStorageSlotData::FindBySlotCount(std::int32_t dataStoreLoc,
                                                                          std::int32_t slotCount) {
  return RowLookup::NewRow<GameStorageSlotData>([&](auto& r) { return GameDB::Find(dataStoreLoc, slotCount, r); });
}

// With steps 30, 40 and 50, a current count of 40 gives the 50 step, and 50 gives null.
std::shared_ptr<GameStorageSlotData> GameStorageSlotData::FindNextBySlotCount(std::int32_t dataStoreLoc,
                                                                              std::int32_t curslotCount) {
  return RowLookup::NewRow<GameStorageSlotData>(
      [&](auto& r) { return GameDB::FindNext(dataStoreLoc, curslotCount, r); });
}

std::shared_ptr<GameStorageSlotData> GameStorageSlotData::GetMaxSlotData(std::int32_t dataStoreLoc) {
  return RowLookup::NewRow<GameStorageSlotData>([&](auto& r) { return GameDB::FindMax(dataStoreLoc, r); });
}

std::int32_t GameStorageSlotData::GetSlotMaxCount(std::int32_t dataStoreLoc) {
  const auto row = GetMaxSlotData(dataStoreLoc);
  // -1 keeps an inventory without steps apart from one whose stored count is 0.
  return row ? row->slotCount : -1;
}
