/*
 * Combines any number of toggle callbacks into the single OnToggle function.
 */
#include "ui/framework/ContextPopupToggle.h"

#include "ui/framework/UIViewToggle.h"

namespace UI::Common::PopupWindow {

ContextPopupToggle::ContextPopupToggle() = default;

ContextPopupToggle* ContextPopupToggle::AddOnToggle(std::function<void(bool)> callback, bool initialValue) {
  if (callback) {
    if (OnToggle) {
      // The old function moves into the new one, so nothing added earlier is lost. Adding a, b and
      // c nests them as (a, b), c and runs them in that order.
      OnToggle = [first = std::move(OnToggle), second = std::move(callback)](bool on) {
        first(on);
        second(on);
      };
    } else {
      OnToggle = std::move(callback);
    }
  }
  // Set even when the callback is empty; with several calls the last initial value wins.
  InitialValue = initialValue;
  return this;
}

}  // namespace UI::Common::PopupWindow
