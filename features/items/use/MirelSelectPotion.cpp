/*
 * Sorts inventory records into one group per item key and takes instances out again by id. A
 * record reaches a group's UpdateData only with an item, a row for its key and an enable list that
 * IsEquipUse accepts.
 */
#include "features/items/use/MirelSelectPotion.h"

#include <algorithm>

#include "net/session/model/KVNFCopyClassInvenItem.h"

bool MirelSelectPotion::potionItemOrder(const MirelSelectPotionData& lhs, const MirelSelectPotionData& rhs) {
  // Without a row the order counts as 0, so such a group sorts before those with a positive
  // orderUI.
  const int left = lhs.itemData ? lhs.itemData->orderUI : 0;
  const int right = rhs.itemData ? rhs.itemData->orderUI : 0;
  return left < right;
}

void MirelSelectPotion::UpdatePotionItem(const KVNF::InvenItem& invenItem) {
  if (!invenItem.has_item() || !GameItemData::Find(invenItem.item().key())) return;
  const std::vector<std::int32_t> enable(invenItem.enable().begin(), invenItem.enable().end());
  if (!KVNFCopyClass::InvenItem::IsEquipUse(enable)) return;
  const int key = invenItem.item().key();
  auto it = std::find_if(_SelectPotionDataList.begin(), _SelectPotionDataList.end(),
                         [key](const auto& group) { return group->itemKey == key; });
  MirelSelectPotionData* group = nullptr;
  if (it != _SelectPotionDataList.end()) {
    group = it->get();
  } else {
    group = _SelectPotionDataList.emplace_back(std::make_unique<MirelSelectPotionData>()).get();
    group->itemKey = key;
  }
  group->UpdateData(invenItem);
}

void MirelSelectPotion::RemovePotionItem(std::int64_t id) {
  for (auto it = _SelectPotionDataList.begin(); it != _SelectPotionDataList.end(); ++it) {
    if (!(*it)->RemoveData(id)) continue;
    // Erasing invalidates the iterator, so the return must follow at once. The summed count
    // decides, not the number of entries.
    if ((*it)->GetItemTotalCount() < 1) _SelectPotionDataList.erase(it);
    return;
  }
}
