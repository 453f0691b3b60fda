#pragma once

#include "ui/framework/BaseUIContext.h"
#include "ui/framework/PopupTextSetters.h"

namespace UI::Common::PopupWindow {

class UIViewText;

// A text section of a popup window (font size 0 shows as 28).
class ContextPopupText : public Core::UI::BaseUIContext<ContextPopupText, UIViewText>,
                         public PopupTextSetters<ContextPopupText> {
 public:
  ContextPopupText();
};

}  // namespace UI::Common::PopupWindow
