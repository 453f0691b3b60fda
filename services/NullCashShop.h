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
  // No shop opens.
  void ShowCashShopPage(int pageKey) override;
  void ShowInGameShopExchangePopup(int shopKey) override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
