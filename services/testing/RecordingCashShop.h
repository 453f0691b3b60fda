#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/CashShopFace.h"
#include "services/testing/RecordingDouble.h"

// Records the cash shop calls; `ClearPurchasing` ends `isPurchasing` (provide it with ScopedFace).
class RecordingCashShop : public CashShopFace, public RecordingDouble {
 public:
  void EnsureCashShopManager() override;
  void SetCashShopItemRewardByActorEvent(const MirelActorEvent& event) override;
  bool IsPurchasing() override;
  void ClearPurchasing() override;
  void SendAdCompleted() override;
  void SendAdCancelled() override;
  // The callbacks are kept for the test to answer.
  void SendAdInfo(int key, std::function<void(const KVNF::sc_ad_info_res&)> result,
                  std::function<void()> timeOut) override;
  void ShowAds(int adKey, int uid, std::function<void(bool)> callback) override;
  bool IsHaveAdUnitID() override;
  void ShowCashShopPage(int pageKey) override;
  void ShowInGameShopExchangePopup(int shopKey) override;
  void CloseInGameShopExchangePopup() override;
  void OpenCashShopPanel() override;
  void ShowSeasonPassPanel(int tab) override;
  void CloseSeasonPassPanels() override;
  void OpenLimitedPackage(int uid) override;
  bool IsSeasonPassPanelOpened() override;
  bool IsLimitedPackageOpened() override;
  void CloseLimitedPackage() override;
  void SetUserUuid(const std::string& uuid) override;

  // The store user id set, and the answers of the queries.
  std::string userUuid;
  bool isPurchasing = false;
  bool hasAdUnitId = false;
  // Whether the season pass panel and the limited package view are open;
  // their closing calls clear them.
  bool seasonPassPanelOpened = false;
  bool limitedPackageOpened = false;
  // The last ad information request's callbacks and the last ad's callback.
  std::function<void(const KVNF::sc_ad_info_res&)> adInfoResult;
  std::function<void()> adInfoTimeOut;
  std::function<void(bool)> adCallback;
};
