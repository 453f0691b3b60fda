/*
 * Stores the range, starting value and change callback of a count selection; each Set replaces all
 * four.
 */
#include "ui/framework/ContextPopupSlider.h"

#include "ui/framework/UIViewSlider.h"

namespace UI::Common::PopupWindow {

ContextPopupSlider::ContextPopupSlider() = default;

ContextPopupSlider* ContextPopupSlider::Set(std::int64_t min, std::int64_t max, std::int64_t value,
                                            std::function<void(std::int64_t)> onChangeValue,
                                            std::optional<std::int64_t> realMin) {
  (void)realMin;
  Min = min;
  Max = max;
  // Kept as passed, with no clamping here: the caller picks a value from Min to Max.
  Value = value;
  OnChangeValue = std::move(onChangeValue);
  return this;
}

}  // namespace UI::Common::PopupWindow
