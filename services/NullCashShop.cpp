#include "services/NullCashShop.h"

CashShopFace& CashShopFace::Null() {
  static NullCashShop instance;
  return instance;
}

void NullCashShop::EnsureCashShopManager() { absent_.Note(); }

bool NullCashShop::IsPurchasing() {
  absent_.Note();
  return false;
}

void NullCashShop::ClearPurchasing() { absent_.Note(); }

void NullCashShop::SendAdCompleted() { absent_.Note(); }

void NullCashShop::SendAdCancelled() { absent_.Note(); }

void NullCashShop::SetUserUuid(const std::string& /*uuid*/) { absent_.Note(); }

void NullCashShop::ShowCashShopPage(int /*pageKey*/) { absent_.Note(); }

void NullCashShop::ShowInGameShopExchangePopup(int /*shopKey*/) { absent_.Note(); }
