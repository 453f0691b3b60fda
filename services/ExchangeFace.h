#pragma once

#include <string_view>

#include "services/FaceSlot.h"

// Exchange and private shops: the panels the HUD opens.
class ExchangeFace {
 public:
  static constexpr std::string_view kFaceName = "exchange";
  static constexpr int kSubsystem = 30;

  virtual ~ExchangeFace() = default;

  static ExchangeFace& Get() { return FaceSlot<ExchangeFace>::Get(); }
  static ExchangeFace& Null();

  // UIContentsTopbar.PushContents<UIExchangePanel>() on the exchange tab of
  // that index (0: the first).
  virtual void OpenExchangePanel(int tabIndex) = 0;
  // UIContentsTopbar.PushContents<UIPrivateShop>(), no arguments.
  virtual void OpenPrivateShop() = 0;
};
