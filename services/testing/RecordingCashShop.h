#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/CashShopFace.h"
#include "services/testing/RecordingDouble.h"

// Records the cash shop calls; `ClearPurchasing` ends `isPurchasing` (provide it with ScopedFace).
class RecordingCashShop : public CashShopFace, public RecordingDouble {
 public:
  void EnsureCashShopManager() override { Note("EnsureCashShopManager"); }
  bool IsPurchasing() override { return isPurchasing; }
  void ClearPurchasing() override {
    Note("ClearPurchasing");
    isPurchasing = false;
  }
  void SendAdCompleted() override { Note("SendAdCompleted"); }
  void SendAdCancelled() override { Note("SendAdCancelled"); }
  // The callbacks are kept for the test to answer.
  void SendAdInfo(int key, std::function<void(const KVNF::sc_ad_info_res&)> result,
                  std::function<void()> timeOut) override {
    Note("SendAdInfo", key);
    adInfoResult = std::move(result);
    adInfoTimeOut = std::move(timeOut);
  }
  void ShowAds(int adKey, int uid, std::function<void(bool)> callback) override {
    Note("ShowAds", adKey, uid);
    adCallback = std::move(callback);
  }
  bool IsHaveAdUnitID() override { return hasAdUnitId; }
  void ShowCashShopPage(int pageKey) override { Note("ShowCashShopPage", pageKey); }
  void ShowInGameShopExchangePopup(int shopKey) override { Note("ShowInGameShopExchangePopup", shopKey); }
  void OpenCashShopPanel() override { Note("OpenCashShopPanel"); }
  void ShowSeasonPassPanel(int tab) override { Note("ShowSeasonPassPanel", tab); }
  void OpenLimitedPackage(int uid) override { Note("OpenLimitedPackage", uid); }
  void SetUserUuid(const std::string& uuid) override { userUuid = uuid; }

  // The store user id set, and the answers of the queries.
  std::string userUuid;
  bool isPurchasing = false;
  bool hasAdUnitId = false;
  // The last ad information request's callbacks and the last ad's callback.
  std::function<void(const KVNF::sc_ad_info_res&)> adInfoResult;
  std::function<void()> adInfoTimeOut;
  std::function<void(bool)> adCallback;
};
