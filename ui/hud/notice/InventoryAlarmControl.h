#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/PanelAlarmControl.h"

// The inventory notice's entry: opens the inventory through the items,
// listed while it is not shown.
class InventoryAlarmControl : public PanelAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"inven_notice"}};

  InventoryAlarmControl() : PanelAlarmControl("UIInventoryPanel", "UIInventoryPanel", OpenRule::PanelNotShown) {}

  void Excute() override;
};
