#pragma once

#include <cstdint>

#include "ui/framework/BaseUIContext.h"

namespace UI::Common::PopupWindow {

class UIViewOwnedExpendables;

// Shows how many of an item the player owns (added by costed buttons).
class ContextPopupOwnedExpendables
    : public Core::UI::BaseUIContext<ContextPopupOwnedExpendables, UIViewOwnedExpendables> {
 public:
  ContextPopupOwnedExpendables();

  std::int32_t ItemKey = 0;

  ContextPopupOwnedExpendables* Set(std::int32_t itemKey);
};

}  // namespace UI::Common::PopupWindow
