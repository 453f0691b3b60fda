#pragma once

#include "ui/framework/BaseUIContext.h"

namespace UI::Common::PopupWindow {

class UIViewPictorialServant;

// The servant section of a popup window: the servant and, when opened from
// the pictorial book, its group and slot there (-1 outside the book).
class ContextPopupPictorialServant
    : public Core::UI::BaseUIContext<ContextPopupPictorialServant, UIViewPictorialServant> {
 public:
  ContextPopupPictorialServant();

  int Group = -1;
  int CollectionNumber = -1;
  int ActorKey = 0;

  ContextPopupPictorialServant* Set(int actor_key, int group, int collection_number);
};

}  // namespace UI::Common::PopupWindow
