#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "ui/framework/BaseUIContext.h"

namespace UI::Common::PopupWindow {

class UIViewSlider;

// A count selection between a minimum and a maximum.
class ContextPopupSlider : public Core::UI::BaseUIContext<ContextPopupSlider, UIViewSlider> {
 public:
  ContextPopupSlider();

  std::int64_t Min = 0;
  std::int64_t Max = 0;
  std::int64_t Value = 0;
  std::function<void(std::int64_t)> OnChangeValue;

  // The real minimum is kept by callers only; the view does not use it.
  ContextPopupSlider* Set(std::int64_t min, std::int64_t max, std::int64_t value,
                          std::function<void(std::int64_t)> onChangeValue,
                          std::optional<std::int64_t> realMin = std::nullopt);
};

}  // namespace UI::Common::PopupWindow
