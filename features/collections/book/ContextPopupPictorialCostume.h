#pragma once

#include "ui/framework/BaseUIContext.h"

namespace UI::Common::PopupWindow {

class UIViewPictorialCostume;

// The costume section of a popup window: the costume set to preview (-1
// until set).
class ContextPopupPictorialCostume
    : public Core::UI::BaseUIContext<ContextPopupPictorialCostume, UIViewPictorialCostume> {
 public:
  ContextPopupPictorialCostume();

  int costumeGroupKey = -1;

  ContextPopupPictorialCostume* Set(int costumeKey);
};

}  // namespace UI::Common::PopupWindow
