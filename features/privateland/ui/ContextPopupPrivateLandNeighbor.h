#pragma once

#include <functional>
#include <vector>

#include "net/connector/records/housing_exchange.pb.h"
#include "ui/framework/BaseUIContext.h"

namespace UI::Common::PopupWindow {

class UIViewPrivateLandNeighbor;

// The neighbour-list section of a popup window: the player's neighbours,
// and what runs after a removal's answer.
class ContextPopupPrivateLandNeighbor
    : public Core::UI::BaseUIContext<ContextPopupPrivateLandNeighbor, UIViewPrivateLandNeighbor> {
 public:
  ContextPopupPrivateLandNeighbor();

  std::vector<KVNF::HousingFavoriteInfoUnit> Neighbors;
  std::function<void()> OnRefresh;

  ContextPopupPrivateLandNeighbor* Set(std::vector<KVNF::HousingFavoriteInfoUnit> neighbors);
  ContextPopupPrivateLandNeighbor* SetOnRefresh(std::function<void()> on_refresh);
};

}  // namespace UI::Common::PopupWindow
