#pragma once

#include <functional>

#include "ui/widgets/itemmodel/ItemListAdapter.h"

#include "net/session/model/KVNFCopyClassInvenItem.h"

// The items of a base model in an order: a stable sort by the rule (items
// the rule finds equal keep the base's order), empty entries last. No rule
// keeps the base's order.
class SortedItemList : public ItemListAdapter {
 public:
  using Before = std::function<bool(const KVNFCopyClass::InvenItem& a, const KVNFCopyClass::InvenItem& b)>;

  explicit SortedItemList(ItemListModel& base, Before before = nullptr);

  // A new order: its change is raised.
  void SetBefore(Before before);

 protected:
  ItemList Make(const ItemList& baseItems) const override;

 private:
  Before before_;
};
