/*
 * Collects the items of an icon row in ItemInvens, in display order. Some setters append and
 * others replace, so a replacing call must come before the appending ones or their entries are
 * lost. Item changes go through MergeChange, which sums counts by key instead of adding a second
 * entry.
 */
#include "ui/framework/ContextPopupItemIcon.h"

#include <algorithm>

#include "net/connector/records/shared_items.pb.h"
#include "services/ItemsFace.h"
#include "ui/framework/UIViewItemIcon.h"

namespace UI::Common::PopupWindow {

ContextPopupItemIcon::ContextPopupItemIcon() = default;

ContextPopupItemIcon* ContextPopupItemIcon::Set(const std::vector<ItemCopy>& items) {
  // Null entries are dropped. Only the pointers are copied, so the list shares its records with
  // the caller.
  for (const ItemCopy& item : items)
    if (item) ItemInvens.push_back(item);
  return this;
}

// The instance id comes first here, but GetItem takes the inventory type first.
ContextPopupItemIcon* ContextPopupItemIcon::Set(std::int64_t instanceId, std::int32_t invenType) {
  if (ItemCopy item = ItemsFace::Get().GetItem(invenType, instanceId)) ItemInvens.push_back(std::move(item));
  return this;
}

ContextPopupItemIcon* ContextPopupItemIcon::SetKey(std::int32_t itemKey, std::int64_t count) {
  auto item = std::make_shared<KVNF::InvenItem>();
  item->mutable_item()->set_id(0);
  item->mutable_item()->set_key(itemKey);
  item->mutable_item()->set_count(count);
  ItemInvens.push_back(std::move(item));
  return this;
}

ContextPopupItemIcon* ContextPopupItemIcon::Set(const std::vector<KVNF::InvenItem>& records) {
  ItemInvens.clear();
  // Each record is cloned, so later count changes in this list do not reach the caller's records.
  for (const KVNF::InvenItem& r : records) ItemInvens.push_back(std::make_shared<KVNF::InvenItem>(r));
  return this;
}

// The list is taken as it is, null entries included, which is why MergeChange tests each pointer
// before reading its key.
ContextPopupItemIcon* ContextPopupItemIcon::SetList(std::vector<ItemCopy> items) {
  ItemInvens = std::move(items);
  return this;
}

// Adds the count to the first entry with this key, or appends a new entry. With key 5 at count 3,
// a change of 2 makes it 5, while a change for key 9 adds an entry. The record is edited in place,
// so anyone sharing it sees the new count, and an entry whose count reaches 0 stays in the list.
void ContextPopupItemIcon::MergeChange(std::int32_t key, std::int64_t count) {
  auto same = std::find_if(ItemInvens.begin(), ItemInvens.end(),
                           [&](const ItemCopy& c) { return c && c->item().key() == key; });
  if (same != ItemInvens.end()) {
    (*same)->mutable_item()->set_count((*same)->item().count() + count);
    return;
  }
  SetKey(key, count);
}

ContextPopupItemIcon* ContextPopupItemIcon::SetUseTootip(bool use) {
  IsUseTooltip = use;
  return this;
}
ContextPopupItemIcon* ContextPopupItemIcon::SetUseToggle(bool use) {
  IsUseToggle = use;
  return this;
}

}  // namespace UI::Common::PopupWindow
