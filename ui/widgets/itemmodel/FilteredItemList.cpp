#include "ui/widgets/itemmodel/FilteredItemList.h"

FilteredItemList::FilteredItemList(ItemListModel& base, Keep keep) : ItemListAdapter(base), keep_(std::move(keep)) {
  Build();
}

void FilteredItemList::SetKeep(Keep keep) {
  keep_ = std::move(keep);
  select_ = nullptr;
  Rebuild();
}

void FilteredItemList::SetSelect(Select select) {
  select_ = std::move(select);
  keep_ = nullptr;
  Rebuild();
}

ItemListModel::ItemList FilteredItemList::Make(const ItemList& baseItems) const {
  if (select_) return select_(baseItems);
  ItemList kept;
  kept.reserve(baseItems.size());
  for (const Item& item : baseItems) {
    if (item && (!keep_ || keep_(item))) kept.push_back(item);
  }
  return kept;
}
