/*
 * Defines only the default constructor; the text setters are inherited from PopupTextSetters.
 */
#include "ui/framework/ContextPopupText.h"

#include "ui/framework/UIViewText.h"

namespace UI::Common::PopupWindow {

ContextPopupText::ContextPopupText() = default;

}  // namespace UI::Common::PopupWindow
