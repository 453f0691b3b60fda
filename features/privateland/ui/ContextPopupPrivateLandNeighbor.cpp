/*
 * Carries the neighbour list and the refresh callback to the popup section's view. The two setters
 * are independent, and both return the context, so they can be chained in either order.
 */
#include "features/privateland/ui/ContextPopupPrivateLandNeighbor.h"

#include "features/privateland/ui/UIViewPrivateLandNeighbor.h"

namespace UI::Common::PopupWindow {

ContextPopupPrivateLandNeighbor::ContextPopupPrivateLandNeighbor() = default;

ContextPopupPrivateLandNeighbor* ContextPopupPrivateLandNeighbor::Set(
    std::vector<KVNF::HousingFavoriteInfoUnit> neighbors) {
  Neighbors = std::move(neighbors);
  return this;
}

ContextPopupPrivateLandNeighbor* ContextPopupPrivateLandNeighbor::SetOnRefresh(std::function<void()> on_refresh) {
  OnRefresh = std::move(on_refresh);
  return this;
}

}  // namespace UI::Common::PopupWindow
