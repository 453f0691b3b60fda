#pragma once

#include "ui/framework/BaseUIContext.h"

namespace UI::Common::PopupWindow {

class UIViewPictorialItem;

// The item entry section of a popup window: the entry's item, its book
// group and its slot in the group (-1 until set).
class ContextPopupPictorialItem : public Core::UI::BaseUIContext<ContextPopupPictorialItem, UIViewPictorialItem> {
 public:
  ContextPopupPictorialItem();

  int Group = -1;
  int CollectionNumber = -1;
  int ItemKey = 0;

  ContextPopupPictorialItem* Set(int item_key, int group, int collection_number);
};

}  // namespace UI::Common::PopupWindow
