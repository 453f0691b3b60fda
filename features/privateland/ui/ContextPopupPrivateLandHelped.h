#pragma once

#include <vector>

#include "net/connector/records/housing_exchange.pb.h"
#include "ui/framework/BaseUIContext.h"

namespace UI::Common::PopupWindow {

class UIViewPrivateLandHelped;

// The helped-log section of a popup window: who helped the land's crops.
class ContextPopupPrivateLandHelped
    : public Core::UI::BaseUIContext<ContextPopupPrivateLandHelped, UIViewPrivateLandHelped> {
 public:
  ContextPopupPrivateLandHelped();

  std::vector<KVNF::Housing_info_helped_user> HelpedItems;

  ContextPopupPrivateLandHelped* Set(std::vector<KVNF::Housing_info_helped_user> helped_items);
};

}  // namespace UI::Common::PopupWindow
