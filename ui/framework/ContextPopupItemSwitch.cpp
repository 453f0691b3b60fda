/*
 * Fills in the before and after items of a switch section from instance ids, ready records or bare
 * keys. Each setter overwrites both sides, so the last call decides the whole pair.
 */
#include "ui/framework/ContextPopupItemSwitch.h"

#include "net/connector/records/shared_items.pb.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "ui/framework/UIViewItemSwitch.h"

namespace UI::Common::PopupWindow {
namespace {

// The character inventory's type.
using Define::Inventory::kCharInven;

// Builds a fresh record that belongs to no stored instance; only id, key and count are set, and
// the other fields keep their protobuf defaults.
ContextPopupItemSwitch::ItemCopy CopyOfKey(std::int32_t key) {
  auto item = std::make_shared<KVNF::InvenItem>();
  item->mutable_item()->set_id(0);
  item->mutable_item()->set_key(key);
  item->mutable_item()->set_count(1);
  return item;
}

}  // namespace

ContextPopupItemSwitch::ContextPopupItemSwitch() = default;

ContextPopupItemSwitch* ContextPopupItemSwitch::Set(std::int64_t currentInstanceId, std::int64_t nextInstanceId) {
  // The two lookups are independent and their results are stored untested, so one side can be null
  // while the other is set.
  CurrentItemInven = ItemsFace::Get().GetItem(kCharInven, currentInstanceId);
  NextItemInven = ItemsFace::Get().GetItem(kCharInven, nextInstanceId);
  return this;
}

// Takes over the pointers without cloning, so the records stay shared with other holders.
ContextPopupItemSwitch* ContextPopupItemSwitch::Set(ItemCopy current, ItemCopy next) {
  CurrentItemInven = std::move(current);
  NextItemInven = std::move(next);
  return this;
}

ContextPopupItemSwitch* ContextPopupItemSwitch::SetKeys(std::int32_t currentKey, std::int32_t nextKey) {
  CurrentItemInven = CopyOfKey(currentKey);
  NextItemInven = CopyOfKey(nextKey);
  return this;
}

}  // namespace UI::Common::PopupWindow
