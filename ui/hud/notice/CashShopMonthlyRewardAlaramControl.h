#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/PanelAlarmControl.h"

// The monthly cash reward notice's entry: a tap only closes it; always listed.
class CashShopMonthlyRewardAlaramControl : public PanelAlarmControl {
 public:
  static inline const NoticeKeysAttribute Attribute{{"cash_reward"}};

  CashShopMonthlyRewardAlaramControl() : PanelAlarmControl("", "", OpenRule::Always) {}
};
