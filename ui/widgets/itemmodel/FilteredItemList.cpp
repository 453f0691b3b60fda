/*
 * Swaps the filter rule and filters the base's items by it. Refresh comes last, so listeners that
 * read during the change already get the new rule.
 */
#include "ui/widgets/itemmodel/FilteredItemList.h"

void FilteredItemList::SetKeep(Keep keep) {
  keep_ = std::move(keep);
  select_ = nullptr;
  Refresh();
}

void FilteredItemList::SetSelect(Select select) {
  select_ = std::move(select);
  keep_ = nullptr;
  Refresh();
}

ItemListModel::ItemList FilteredItemList::Make(const ItemList& baseItems) const {
  // A whole-list rule receives the base's entries as they are, empty ones included.
  if (select_) return select_(baseItems);
  ItemList kept;
  kept.reserve(baseItems.size());
  for (const Item& item : baseItems) {
    if (item && (!keep_ || keep_(item))) kept.push_back(item);
  }
  return kept;
}
