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

 private:
  AbsentSubsystem absent_{kFaceName};
};
