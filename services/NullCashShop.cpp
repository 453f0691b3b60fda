/*
 * Answers shop and advertisement calls when there is no cash shop: page and popup commands have no
 * effect and both queries say false. The advertisement information request ends through its
 * time-out callback.
 */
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

// The time-out runs before this call returns and the result callback is never used. An empty
// timeOut is skipped, as calling it would throw.
void NullCashShop::SendAdInfo(int /*key*/, std::function<void(const KVNF::sc_ad_info_res&)> /*result*/,
                              std::function<void()> timeOut) {
  absent_.Note();
  if (timeOut) timeOut();
}

// The callback is not called, so no caller can take it for a watched advertisement.
void NullCashShop::ShowAds(int /*adKey*/, int /*uid*/, std::function<void(bool)> /*callback*/) { absent_.Note(); }

bool NullCashShop::IsHaveAdUnitID() {
  absent_.Note();
  return false;
}

void NullCashShop::SetUserUuid(const std::string& /*uuid*/) { absent_.Note(); }

void NullCashShop::ShowCashShopPage(int /*pageKey*/) { absent_.Note(); }

void NullCashShop::ShowInGameShopExchangePopup(int /*shopKey*/) { absent_.Note(); }

void NullCashShop::CloseInGameShopExchangePopup() { absent_.Note(); }

void NullCashShop::OpenCashShopPanel() { absent_.Note(); }

void NullCashShop::ShowSeasonPassPanel(int /*tab*/) { absent_.Note(); }

void NullCashShop::OpenLimitedPackage(int /*uid*/) { absent_.Note(); }
