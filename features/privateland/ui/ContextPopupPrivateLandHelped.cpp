/*
 * Carries the helper list to the popup section's view; Set replaces the earlier list and returns
 * the context for chaining.
 */
#include "features/privateland/ui/ContextPopupPrivateLandHelped.h"

#include "features/privateland/ui/UIViewPrivateLandHelped.h"

namespace UI::Common::PopupWindow {

ContextPopupPrivateLandHelped::ContextPopupPrivateLandHelped() = default;

ContextPopupPrivateLandHelped* ContextPopupPrivateLandHelped::Set(
    std::vector<KVNF::Housing_info_helped_user> helped_items) {
  HelpedItems = std::move(helped_items);
  return this;
}

}  // namespace UI::Common::PopupWindow
