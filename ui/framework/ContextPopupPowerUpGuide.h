#pragma once

#include <cstdint>
#include <vector>

#include "ui/framework/BaseUIContext.h"

namespace UI::Common::PopupWindow {

class UIViewPowerUpGuide;

// Content guides that lead the player to where they can grow stronger.
class ContextPopupPowerUpGuide : public Core::UI::BaseUIContext<ContextPopupPowerUpGuide, UIViewPowerUpGuide> {
 public:
  ContextPopupPowerUpGuide();

  std::vector<std::int64_t> IconKeys;

  ContextPopupPowerUpGuide* Set(std::vector<std::int64_t> keys);
};

}  // namespace UI::Common::PopupWindow
