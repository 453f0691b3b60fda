/*
 * Sorts a copy of the base's list, which itself stays untouched.
 */
#include "ui/widgets/itemmodel/SortedItemList.h"

#include <algorithm>

void SortedItemList::SetBefore(Before before) {
  before_ = std::move(before);
  Refresh();
}

ItemListModel::ItemList SortedItemList::Make(const ItemList& baseItems) const {
  ItemList sorted = baseItems;
  std::stable_sort(sorted.begin(), sorted.end(), [this](const Item& a, const Item& b) {
    // A filled entry goes before an empty one and two empty ones are equal, so the rule only ever
    // receives real items.
    if (!a || !b) return a && !b;
    return before_ && before_(*a, *b);
  });
  return sorted;
}
