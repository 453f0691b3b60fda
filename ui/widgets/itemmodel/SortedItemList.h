#pragma once

#include <concepts>
#include <functional>

#include "ui/widgets/itemmodel/ItemListAdapter.h"

#include "net/session/model/KVNFCopyClassInvenItem.h"

// The items of a base model in an order: a stable sort by the rule (items
// the rule finds equal keep the base's order), empty entries last. No rule
// keeps the base's order.
class SortedItemList : public ItemListAdapter {
 public:
  using Before = std::function<bool(const KVNFCopyClass::InvenItem& a, const KVNFCopyClass::InvenItem& b)>;

  // Over any model, another sorted one included (the template keeps the
  // copy constructor from taking a sorted base).
  template <std::derived_from<ItemListModel> Base>
  explicit SortedItemList(Base& base, Before before = nullptr)
      : ItemListAdapter(static_cast<ItemListModel&>(base)), before_(std::move(before)) {}

  // A new order: its change is raised.
  void SetBefore(Before before);

 protected:
  ItemList Make(const ItemList& baseItems) const override;

 private:
  Before before_;
};
