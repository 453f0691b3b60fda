/*
 * Looks up fixed reward items in a shared or a new row, with a blank row standing in for a miss,
 * so callers test the content and not the pointer.
 */
#include "data/rows/GameFixRewardItem.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameFixRewardItem> GameFixRewardItem::SingleData = std::make_shared<GameFixRewardItem>();

std::shared_ptr<GameFixRewardItem> GameFixRewardItem::FindSingle(std::int32_t fixstat) {
  if (auto row = RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(fixstat, r); })) return row;
  // Being separate, this blank can be changed without touching the shared row.
  return std::make_shared<GameFixRewardItem>();
}

std::shared_ptr<GameFixRewardItem> GameFixRewardItem::Find(std::int32_t fixstat) {
  return RowLookup::NewRowOrBlank<GameFixRewardItem>([&](auto& r) { return GameDB::Find(fixstat, r); });
}
