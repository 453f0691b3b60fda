/*
 * Holds one key's instances twice: the map owns the entries by id, and the list points at them in
 * arrival order.
 */
#include "features/items/use/MirelSelectPotionData.h"

#include <algorithm>

void MirelSelectPotionData::UpdateData(const KVNF::InvenItem& invenItem) {
  const KVNF::Item& item = invenItem.item();
  auto& slot = dicMirelItem[item.id()];
  // Only a new id is appended; a known id is overwritten in place and keeps its position.
  if (!slot) {
    slot = std::make_unique<Entry>();
    lstMirelItem.push_back(slot.get());
  }
  slot->Key = item.key();
  slot->itemData = GameItemData::Find(item.key());
  slot->itemCount = item.count();
  slot->instanceId = item.id();
  itemData = slot->itemData;
  itemKey = slot->Key;
}

bool MirelSelectPotionData::RemoveData(std::int64_t id) {
  auto it = dicMirelItem.find(id);
  if (it == dicMirelItem.end()) return false;
  // The list's pointer goes first, because erasing from the map frees the entry it points at.
  std::erase(lstMirelItem, it->second.get());
  dicMirelItem.erase(it);
  return true;
}

std::int64_t MirelSelectPotionData::GetItemTotalCount() const {
  std::int64_t total = 0;
  for (const Entry* entry : lstMirelItem) total += entry->itemCount;
  return total;
}

std::int64_t MirelSelectPotionData::GetItemFrontId() const {
  for (const Entry* entry : lstMirelItem) {
    if (entry->itemCount > 0) return entry->instanceId;
  }
  return -1;
}
