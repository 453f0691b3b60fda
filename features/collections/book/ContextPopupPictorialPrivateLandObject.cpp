/*
 * Fills the housing entry's values in one call, item key first, and returns the context for
 * chaining; ControlEquipment opens it without asking for the slot's list.
 */
#include "features/collections/book/ContextPopupPictorialPrivateLandObject.h"

#include "features/collections/book/UIViewPictorialPrivateLandObject.h"

namespace UI::Common::PopupWindow {

ContextPopupPictorialPrivateLandObject::ContextPopupPictorialPrivateLandObject() = default;

ContextPopupPictorialPrivateLandObject* ContextPopupPictorialPrivateLandObject::Set(int item_key, int group, int collection_number) {
  ItemKey = item_key;
  Group = group;
  CollectionNumber = collection_number;
  return this;
}

}  // namespace UI::Common::PopupWindow
