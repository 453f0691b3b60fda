#pragma once

#include <any>
#include <functional>
#include <vector>

#include "features/exchange/exchange/model/ExchangeManager.h"
#include "services/ExchangeFace.h"
#include "services/SceneLifecycle.h"

// The exchange and the private shops as the other subsystems reach them:
// the exchange manager (the market's searches, item actions, item
// information, lists and moves) for the run. Its handlers register when
// the main scene starts; the play scene's unload clears its search cache.
//
// The exchange panel opens under the contents top bar with its search,
// sell, settlement and record tabs; the search's listings show in the
// exchange tooltip and its purchases are confirmed in the purchase popup;
// the private shops' screens and their templates are features/exchange/shop.
// Main thread only.
class MirelExchange final : public ExchangeFace {
 public:
  MirelExchange();

  UI::Exchange::ExchangeManager& Manager() { return manager_; }

  void OpenExchangePanel(int tabIndex) override;
  void OpenExchangeSearchForItem(const KVNFCopyClass::InvenItem& item) override;
  int GetTabIndexByTabString(const std::string& tabStr) override;
  void OpenPrivateShop() override;
  void OpenOtherPrivateShop(std::int64_t actorId) override;
  bool HasExchangePanel() override;
  bool IsExchangeSellTab() override;
  void ExchangeSellShowRegistPopup(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) override;
  bool HasPrivateShop() override;
  bool IsPrivateShopSellStatus() override;
  void ClosePrivateShopOf(std::int64_t actorId) override;
  void ShowPrivateShopRegisterWnd(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) override;
  void SendRequestCustomInvenItemInfo(std::int32_t itemKey, std::int32_t rarity, std::int32_t enchantLv,
                                      std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer) override;

 private:
  static void PushPanel(std::vector<std::any> paramArray);

  UI::Exchange::ExchangeManager manager_;
  SceneLifecycle::Subscription mainScene_;
  SceneLifecycle::Subscription playScene_;
};
