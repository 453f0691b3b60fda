#pragma once

#include <concepts>
#include <functional>

#include "ui/widgets/itemmodel/ItemListAdapter.h"

// The items of a base model that a rule keeps, in the base's order: a rule
// per item (an empty entry is never kept), or a rule over the whole list
// (what it answers is the list). No rule keeps every item.
class FilteredItemList : public ItemListAdapter {
 public:
  using Keep = std::function<bool(const Item&)>;
  using Select = std::function<ItemList(ItemList)>;

  // Over any model, another filtered one included (the template keeps the
  // copy constructor from taking a filtered base).
  template <std::derived_from<ItemListModel> Base>
  explicit FilteredItemList(Base& base, Keep keep = nullptr)
      : ItemListAdapter(static_cast<ItemListModel&>(base)), keep_(std::move(keep)) {}

  // A new rule (either form replaces the other): its change is raised.
  void SetKeep(Keep keep);
  void SetSelect(Select select);

 protected:
  ItemList Make(const ItemList& baseItems) const override;

 private:
  Keep keep_;
  Select select_;
};
