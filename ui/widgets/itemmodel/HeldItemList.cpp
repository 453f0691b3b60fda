/*
 * Replaces the stored items and moves the version before listeners run, since adapters compare
 * versions when read.
 */
#include "ui/widgets/itemmodel/HeldItemList.h"

void HeldItemList::Set(ItemList items) {
  items_ = std::move(items);
  ++version_;
  RaiseChanged();
}
