#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/FaceSlot.h"

class MirelActorEvent;

namespace KVNF {
class sc_ad_info_res;
}

// The cash shop, purchases and ads. The cash shop's play-scene release
// follows the play scene through SceneLifecycle.
class CashShopFace {
 public:
  static constexpr std::string_view kFaceName = "cash shop";

  virtual ~CashShopFace() = default;

  static CashShopFace& Get() { return FaceSlot<CashShopFace>::Get(); }

  // The cash shop manager is made when it does not exist yet.
  virtual void EnsureCashShopManager() = 0;
  // MirelCashShopManager.SetCashShopItemRewardByActorEvent: the monthly
  // pack's daily reward of an item change push.
  virtual void SetCashShopItemRewardByActorEvent(const MirelActorEvent& event) = 0;
  // MirelIAPManager2.IsPurchasing, and its end.
  virtual bool IsPurchasing() = 0;
  virtual void ClearPurchasing() = 0;
  // MirelIAPManager2.UserUuid: the store user id of the login result.
  virtual void SetUserUuid(const std::string& uuid) = 0;
  // The watched ad's reward asked for, or the ad given up.
  virtual void SendAdCompleted() = 0;
  virtual void SendAdCancelled() = 0;
  // MirelCashShopManager.SendAdInfo: the ad information of an ad kind;
  // `result` gets the answer, `timeOut` runs when none comes.
  virtual void SendAdInfo(int key, std::function<void(const KVNF::sc_ad_info_res&)> result,
                          std::function<void()> timeOut) = 0;
  // MirelCashShopManager.ShowAds: plays a rewarded ad; the callback tells
  // whether it was watched to the end.
  virtual void ShowAds(int adKey, int uid, std::function<void(bool)> callback) = 0;
  // Whether the ad service has an ad unit id.
  virtual bool IsHaveAdUnitID() = 0;
  // The cash-shop panel on a page: an open panel switches to it (its OnShow
  // again with {pageKey}), else it is pushed on the contents top bar.
  virtual void ShowCashShopPage(int pageKey) = 0;
  // UIInGameShopExchangePopup.SetData(shopKey) and Show.
  virtual void ShowInGameShopExchangePopup(int shopKey) = 0;
  // UIInGameShopExchangePopup closed when it is open.
  virtual void CloseInGameShopExchangePopup() = 0;
  // UIContentsTopbar.PushContents<UICashShopPanel>() with no arguments.
  virtual void OpenCashShopPanel() = 0;
  // UICashShopSeasonPassPanel opened and Show(tab); -1 is the first tab.
  virtual void ShowSeasonPassPanel(int tab) = 0;
  // Every open UICashShopSeasonPassPanel closed (with its close animation).
  virtual void CloseSeasonPassPanels() = 0;
  // UICashShopSeasonPassPanel.IsOpened.
  virtual bool IsSeasonPassPanelOpened() = 0;
  // UILimitedPackage opened and Set(uid): the time-limited package offer.
  virtual void OpenLimitedPackage(int uid) = 0;
  // UILimitedPackage.IsOpened, and its CloseAll(false).
  virtual bool IsLimitedPackageOpened() = 0;
  virtual void CloseLimitedPackage() = 0;
};
