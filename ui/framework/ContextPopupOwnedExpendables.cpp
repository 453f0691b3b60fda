/*
 * Holds the key of the item whose owned amount is to be shown; Set replaces it and returns the
 * object.
 */
#include "ui/framework/ContextPopupOwnedExpendables.h"

#include "ui/framework/UIViewOwnedExpendables.h"

namespace UI::Common::PopupWindow {

ContextPopupOwnedExpendables::ContextPopupOwnedExpendables() = default;

ContextPopupOwnedExpendables* ContextPopupOwnedExpendables::Set(std::int32_t itemKey) {
  ItemKey = itemKey;
  return this;
}

}  // namespace UI::Common::PopupWindow
