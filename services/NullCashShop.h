#pragma once

#include "services/AbsentSubsystem.h"
#include "services/CashShopFace.h"

// No cash shop: nothing is being purchased, no ad reward is asked for.
class NullCashShop final : public CashShopFace {
 public:
  void EnsureCashShopManager() override;
  bool IsPurchasing() override;
  void SetUserUuid(const std::string& uuid) override;
  void ClearPurchasing() override;
  void SendAdCompleted() override;
  void SendAdCancelled() override;
  // No shop answers: the ad information times out at once, no ad plays.
  void SendAdInfo(int key, std::function<void(const KVNF::sc_ad_info_res&)> result,
                  std::function<void()> timeOut) override;
  void ShowAds(int adKey, int uid, std::function<void(bool)> callback) override;
  bool IsHaveAdUnitID() override;
  // No shop opens.
  void ShowCashShopPage(int pageKey) override;
  void ShowInGameShopExchangePopup(int shopKey) override;
  void CloseInGameShopExchangePopup() override;
  void OpenCashShopPanel() override;
  void ShowSeasonPassPanel(int tab) override;
  void OpenLimitedPackage(int uid) override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
