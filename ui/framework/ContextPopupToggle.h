#pragma once

#include <functional>

#include "ui/framework/BaseUIContext.h"
#include "ui/framework/PopupTextSetters.h"

namespace UI::Common::PopupWindow {

class UIViewToggle;

// A toggle section: a captioned element toggle set to its initial value on
// open; every change calls the combined callbacks.
class ContextPopupToggle : public Core::UI::BaseUIContext<ContextPopupToggle, UIViewToggle>,
                           public PopupTextSetters<ContextPopupToggle> {
 public:
  ContextPopupToggle();

  std::function<void(bool)> OnToggle;
  bool InitialValue = false;

  ContextPopupToggle* AddOnToggle(std::function<void(bool)> callback, bool initialValue);
};

}  // namespace UI::Common::PopupWindow
