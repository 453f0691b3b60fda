#pragma once

#include <string>
#include <string_view>

#include "services/FaceSlot.h"

// The cash shop, purchases and ads. The cash shop's play-scene release
// follows the play scene through SceneLifecycle.
class CashShopFace {
 public:
  static constexpr std::string_view kFaceName = "cash shop";
  static constexpr int kSubsystem = 22;

  virtual ~CashShopFace() = default;

  static CashShopFace& Get() { return FaceSlot<CashShopFace>::Get(); }
  static CashShopFace& Null();

  // The cash shop manager is made when it does not exist yet.
  virtual void EnsureCashShopManager() = 0;
  // MirelIAPManager2.IsPurchasing, and its end.
  virtual bool IsPurchasing() = 0;
  virtual void ClearPurchasing() = 0;
  // MirelIAPManager2.UserUuid: the store user id of the login result.
  virtual void SetUserUuid(const std::string& uuid) = 0;
  // The watched ad's reward asked for, or the ad given up.
  virtual void SendAdCompleted() = 0;
  virtual void SendAdCancelled() = 0;
  // The cash-shop panel on a page: an open panel switches to it (its OnShow
  // again with {pageKey}), else it is pushed on the contents top bar.
  virtual void ShowCashShopPage(int pageKey) = 0;
  // UIInGameShopExchangePopup.SetData(shopKey) and Show.
  virtual void ShowInGameShopExchangePopup(int shopKey) = 0;
};
