/*
 * Builds a window request whose own fields all start from their in-class defaults.
 */
#include "ui/framework/ContextPopup.h"

#include "ui/framework/UIPopupWindow.h"

namespace UI::Common::PopupWindow {

ContextPopup::ContextPopup() = default;

}  // namespace UI::Common::PopupWindow
