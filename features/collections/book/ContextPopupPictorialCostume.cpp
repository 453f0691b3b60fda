/*
 * Stores the costume set to preview and returns the context itself, so Set can be chained while a
 * popup is put together.
 */
#include "features/collections/book/ContextPopupPictorialCostume.h"

#include "features/collections/book/UIViewPictorialCostume.h"

namespace UI::Common::PopupWindow {

ContextPopupPictorialCostume::ContextPopupPictorialCostume() = default;

ContextPopupPictorialCostume* ContextPopupPictorialCostume::Set(int costumeKey) {
  costumeGroupKey = costumeKey;
  return this;
}

}  // namespace UI::Common::PopupWindow
