#pragma once

#include <cstdint>

#include "ui/framework/BaseUIContext.h"

namespace UI::Common::PopupWindow {

class UIViewRankup;

// The rank section of a popup window: the servant's rank now and the rank
// a rank-up reaches.
class ContextPopupRankup : public Core::UI::BaseUIContext<ContextPopupRankup, UIViewRankup> {
 public:
  ContextPopupRankup();

  std::int32_t CurrentRank = 0;

  // Stores the rank; chains after the popup's add-section call.
  ContextPopupRankup* Set(std::int32_t currentRank);
};

}  // namespace UI::Common::PopupWindow
