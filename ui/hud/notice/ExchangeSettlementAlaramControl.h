#pragma once

#include "ui/hud/notice/NoticeKeysAttribute.h"
#include "ui/hud/notice/PanelAlarmControl.h"

// The exchange notice's entry: opens the exchange on its settlement tab,
// listed while the exchange is not shown.
class ExchangeSettlementAlaramControl : public PanelAlarmControl {
 public:
  static constexpr int kSettlementTab = 2;
  static inline const NoticeKeysAttribute Attribute{{"exchange_notice"}};

  ExchangeSettlementAlaramControl()
      : PanelAlarmControl("UIExchangePanel", "UIExchangePanel", OpenRule::PanelNotShown, {kSettlementTab}) {}
};
