#pragma once

#include "ui/framework/BaseUIContext.h"

namespace UI::Common::PopupWindow {

class UIViewPictorialPrivateLandObject;

// The housing entry section of a popup window: the entry's housing item,
// its book group and its slot in the group (-1 until set).
class ContextPopupPictorialPrivateLandObject : public Core::UI::BaseUIContext<ContextPopupPictorialPrivateLandObject, UIViewPictorialPrivateLandObject> {
 public:
  ContextPopupPictorialPrivateLandObject();

  int Group = -1;
  int CollectionNumber = -1;
  int ItemKey = 0;

  ContextPopupPictorialPrivateLandObject* Set(int item_key, int group, int collection_number);
};

}  // namespace UI::Common::PopupWindow
