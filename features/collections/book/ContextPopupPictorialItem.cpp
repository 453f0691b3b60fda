/*
 * Fills the item entry's three values in one call, item key first, and returns the context so that
 * Set can be chained.
 */
#include "features/collections/book/ContextPopupPictorialItem.h"

#include "features/collections/book/UIViewPictorialItem.h"

namespace UI::Common::PopupWindow {

ContextPopupPictorialItem::ContextPopupPictorialItem() = default;

ContextPopupPictorialItem* ContextPopupPictorialItem::Set(int item_key, int group, int collection_number) {
  ItemKey = item_key;
  Group = group;
  CollectionNumber = collection_number;
  return this;
}

}  // namespace UI::Common::PopupWindow
