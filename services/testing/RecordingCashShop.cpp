/*
 * Stands in for the cash shop in tests: the commands are written to the call log through `Note`,
 * while the state queries answer straight from public fields and leave no entry. State moves one
 * way here, since the closing and clearing calls lower their flags but no opening call raises one,
 * so a test sets the flag itself first. SetUserUuid skips the log as well and only stores its
 * value.
 */
#include "services/testing/RecordingCashShop.h"

void RecordingCashShop::EnsureCashShopManager() { Note("EnsureCashShopManager"); }
void RecordingCashShop::SetCashShopItemRewardByActorEvent(const MirelActorEvent&) {
  Note("SetCashShopItemRewardByActorEvent");
}

bool RecordingCashShop::IsPurchasing() { return isPurchasing; }

void RecordingCashShop::ClearPurchasing() {
  Note("ClearPurchasing");
  isPurchasing = false;
}

void RecordingCashShop::SendAdCompleted() { Note("SendAdCompleted"); }

void RecordingCashShop::SendAdCancelled() { Note("SendAdCancelled"); }

void RecordingCashShop::SendAdInfo(int key, std::function<void(const KVNF::sc_ad_info_res&)> result,
                                   std::function<void()> timeOut) {
  Note("SendAdInfo", key);
  // Both callbacks are replaced together, so a second request drops the first one's pair, and
  // neither runs until the test calls it.
  adInfoResult = std::move(result);
  adInfoTimeOut = std::move(timeOut);
}

void RecordingCashShop::ShowAds(int adKey, int uid, std::function<void(bool)> callback) {
  Note("ShowAds", adKey, uid);
  adCallback = std::move(callback);
}

bool RecordingCashShop::IsHaveAdUnitID() { return hasAdUnitId; }

void RecordingCashShop::ShowCashShopPage(int pageKey) { Note("ShowCashShopPage", pageKey); }

void RecordingCashShop::ShowInGameShopExchangePopup(int shopKey) { Note("ShowInGameShopExchangePopup", shopKey); }
void RecordingCashShop::CloseInGameShopExchangePopup() { Note("CloseInGameShopExchangePopup"); }

void RecordingCashShop::OpenCashShopPanel() { Note("OpenCashShopPanel"); }

void RecordingCashShop::ShowSeasonPassPanel(int tab) { Note("ShowSeasonPassPanel", tab); }

void RecordingCashShop::CloseSeasonPassPanels() {
  Note("CloseSeasonPassPanels");
  seasonPassPanelOpened = false;
}

bool RecordingCashShop::IsSeasonPassPanelOpened() { return seasonPassPanelOpened; }

bool RecordingCashShop::IsLimitedPackageOpened() { return limitedPackageOpened; }

void RecordingCashShop::CloseLimitedPackage() {
  Note("CloseLimitedPackage");
  limitedPackageOpened = false;
}

// `limitedPackageOpened` stays as it was, so IsLimitedPackageOpened still answers false after this
// call unless the test has set the flag.
void RecordingCashShop::OpenLimitedPackage(int uid) { Note("OpenLimitedPackage", uid); }

void RecordingCashShop::SetUserUuid(const std::string& uuid) { userUuid = uuid; }
