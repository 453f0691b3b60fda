/*
 * Holds the guide keys in the caller's order; Set replaces the whole list rather than adding to
 * it.
 */
#include "ui/framework/ContextPopupPowerUpGuide.h"

#include "ui/framework/UIViewPowerUpGuide.h"

namespace UI::Common::PopupWindow {

ContextPopupPowerUpGuide::ContextPopupPowerUpGuide() = default;

ContextPopupPowerUpGuide* ContextPopupPowerUpGuide::Set(std::vector<std::int64_t> keys) {
  IconKeys = std::move(keys);
  return this;
}

}  // namespace UI::Common::PopupWindow
