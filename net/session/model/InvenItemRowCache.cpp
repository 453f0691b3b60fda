/*
 * Derives display values from item rows and shares one Row per key through a hash table with
 * linear probing. Of makes room before it probes, so SlotOf can count on meeting the key or a free
 * slot.
 */
#include "net/session/model/InvenItemRowCache.h"

#include <utility>

#include "data/rows/GameStorageUIData.h"

namespace KVNFCopyClass {

std::shared_ptr<const InvenItemRowCache::Row> InvenItemRowCache::Derive(
    std::shared_ptr<const GameItemData> itemData) {
  auto row = std::make_shared<Row>();
  if (itemData) {
    const GameItemData& data = *itemData;
    row->tier = data.tier;
    row->sort = data.sort.str();
    row->itemType = data.itemtype.str();
    row->tutoSort = data.tutoSort;
    row->name = data.GetItemName();
    row->icon = data.icon.str() + ".png";
    row->model_mon = data.model_mon.str();
    row->requireLevel = data.requireLv;
  }
  if (const auto tab = GameStorageUIData::FindByItemType(NullableString(row->itemType))) {
    row->orderByType = tab->sorting;
  }
  row->itemData = std::move(itemData);
  return row;
}

std::shared_ptr<const InvenItemRowCache::Row> InvenItemRowCache::Of(std::int32_t key) {
  // Counts the row that may be added: 32 rows fit in 64 slots, and the next call doubles the
  // table. An empty table also grows here, before SlotOf computes its mask from the size.
  if ((used_ + 1) * 2 > slots_.size()) Grow();
  Slot& slot = SlotOf(key);
  if (!slot.row) {
    slot.key = key;
    // Derive never returns null, so a key without a row fills a slot too and is not looked up
    // again until Clear.
    slot.row = Derive(GameItemData::Find(key));
    ++used_;
  }
  return slot.row;
}

InvenItemRowCache::Slot& InvenItemRowCache::SlotOf(std::int32_t key) {
  const std::size_t mask = slots_.size() - 1;
  // An odd multiplier spreads neighbouring keys over the slots.
  for (std::size_t i = (static_cast<std::uint32_t>(key) * 2654435769u) & mask;; i = (i + 1) & mask) {
    if (!slots_[i].row || slots_[i].key == key) return slots_[i];
  }
}

void InvenItemRowCache::Clear() {
  for (Slot& slot : slots_) slot.row.reset();
  used_ = 0;
}

void InvenItemRowCache::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  // The mask changed with the size, so each used slot has to be probed again.
  for (Slot& slot : old) {
    if (slot.row) SlotOf(slot.key) = std::move(slot);
  }
}

}  // namespace KVNFCopyClass
