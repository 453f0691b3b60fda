#pragma once

#include <functional>
#include <string>

#include "features/cashshop/ads/GoogleRewardAdsService.h"
#include "features/cashshop/ingame/InGameShopAnswers.h"
#include "features/cashshop/model/CashShopMonthlyReward.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/purchase/MirelIAPManager2.h"
#include "features/cashshop/purchase/PushShopPurchase.h"
#include "features/cashshop/purchase/ReturnMarketAction.h"
#include "sdk/ads/ScriptedRewardedAds.h"
#include "sdk/store/ScriptedStore.h"
#include "services/CashShopFace.h"
#include "services/PlatformFace.h"
#include "services/SceneLifecycle.h"

namespace Core::DataObserver {
class DataObserverRegistry;
}

// The cash shop as the other subsystems reach it: the cash shop manager
// (MirelCashShopManager: the product lists of the shop pages, the active
// pages and the season-pass progress), made on first use with its answer
// handlers registered, emptied when the play scene is cleaned up. The
// store user id of the login answer is kept for the store's purchases.
//
// The manager presents purchase answers and holds the desktop store's
// purchasing flag.
//
// The cash shop screen opens on the contents top bar, on the first active
// page or on a page asked for; its templates register when the face is
// made.
//
// The rewarded ads go through the manager's ad service; the season pass
// screen, with its missions and purchase popups, opens from the HUD menu.
// The in-game shop (the NPC shop panel with its rows and numpad, and the
// resource bars' exchange popup) registers its templates here too.
// Purchases take the route of the build's store type: a build that names a
// device store buys through that store's stand-in (the App Store's
// behaviour: transactions finished by id once the server granted them),
// scripted by the data folder's kStoreScriptFile and keeping its pending
// transactions in kStoreStateFile across runs.
// Main thread only.
class MirelCashShop final : public CashShopFace {
 public:
  static constexpr const char* kStoreScriptFile = "store-script.json";
  static constexpr const char* kStoreStateFile = "store-state.json";

  MirelCashShop();
  ~MirelCashShop() override;
  MirelCashShop(const MirelCashShop&) = delete;
  MirelCashShop& operator=(const MirelCashShop&) = delete;

  MirelCashShopManager& Manager() { return manager_; }
  sdk::ads::ScriptedRewardedAds& AdNetwork() { return adNetwork_; }
  const std::string& UserUuid() const { return userUuid_; }
  sdk::store::ScriptedStore& Store() { return store_; }
  ReturnMarketAction& MarketActions() { return marketActions_; }
  MirelIAPManager2& Purchases() { return purchases_; }

  void EnsureCashShopManager() override {
    RefreshPurchaseRoute();
    manager_.Init();
    marketActions_.Init();
    pushPurchase_.Init();
    inGameShopAnswers_.Start();
  }
  bool IsPurchasing() override { return manager_.IsPurchasing(); }
  void SetCashShopItemRewardByActorEvent(const MirelActorEvent& event) override {
    CashShopMonthlyReward::SetCashShopItemRewardByActorEvent(event);
  }
  void ClearPurchasing() override { manager_.SetPurchasing(false); }
  void SetUserUuid(const std::string& uuid) override {
    userUuid_ = uuid;
    RefreshPurchaseRoute();
    purchases_.SetUserUuid(uuid);
  }

  // ---- rewarded ads ----
  void SendAdCompleted() override { ads_.SendCompletedAdsActioniReq(); }
  void SendAdCancelled() override { ads_.SendCanceledAdsActioniReq(); }
  void SendAdInfo(int key, std::function<void(const KVNF::sc_ad_info_res&)> result,
                  std::function<void()> timeOut) override;
  void ShowAds(int adKey, int uid, std::function<void(bool)> callback) override {
    manager_.ShowAds(adKey, uid, std::move(callback));
  }
  bool IsHaveAdUnitID() override { return manager_.IsHaveAdUnitID(); }

  // ---- the shop's screens ----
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
  // The data-observer classes of the shop: the product text lines.
  static void AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry);

  // The platform purchases run as on `platform` for a build of `store`:
  // this client's own desktop platform plays the device of the device store
  // its build names.
  static MirelIAPManager2::Platform PurchasePlatform(RuntimePlatform platform, TargetStoreType store);

 private:
  // The build version is read after the face is made: the route is taken
  // from it as the shop comes into use.
  void RefreshPurchaseRoute();

  MirelCashShopManager manager_;
  sdk::ads::ScriptedRewardedAds adNetwork_;
  GoogleRewardAdsService ads_{adNetwork_};
  sdk::store::ScriptedStore store_;
  ReturnMarketAction marketActions_;
  MirelIAPManager2 purchases_;
  PushShopPurchase pushPurchase_;
  InGameShopAnswers inGameShopAnswers_;
  int frameHook_ = 0;
  std::string userUuid_;
  SceneLifecycle::Subscription playScene_;
};
