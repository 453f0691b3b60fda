#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/PanelAlarmControl.h"

// The purchaseable-slot notice's entry: opens the inventory on its second
// tab through the items, listed while the inventory is not shown.
class InventoryPurchaseableAlarmControl : public PanelAlarmControl {
 public:
  static constexpr int kPurchaseableTab = 1;
  static inline const NoticeKeysAttribute Attribute{{"inven_notice_purchaseable"}};

  InventoryPurchaseableAlarmControl()
      : PanelAlarmControl("UIInventoryPanel", "UIInventoryPanel", OpenRule::PanelNotShown) {}

  void Excute() override;
};
