/*
 * Carries the placed machine to the popup section's view; Set shares ownership of it and returns
 * the context for chaining.
 */
#include "features/privateland/ui/ContextPopupMachineSetting.h"

#include "features/privateland/ui/UIViewMachineSetting.h"

namespace UI::Common::PopupWindow {

ContextPopupMachineSetting::ContextPopupMachineSetting() = default;

ContextPopupMachineSetting* ContextPopupMachineSetting::Set(
    std::shared_ptr<Data::PrivateLand::DataPlacementObject> placementObject) {
  PlacementObject = std::move(placementObject);
  return this;
}

}  // namespace UI::Common::PopupWindow
