#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "services/FaceSlot.h"

namespace KVNF {
class sc_management_item_info_res;
}
namespace KVNFCopyClass {
class InvenItem;
}

// Exchange and private shops: the panels the HUD opens.
class ExchangeFace {
 public:
  static constexpr std::string_view kFaceName = "exchange";

  virtual ~ExchangeFace() = default;

  static ExchangeFace& Get() { return FaceSlot<ExchangeFace>::Get(); }

  // UIContentsTopbar.PushContents<UIExchangePanel>() on the exchange tab of
  // that index (0: the first).
  virtual void OpenExchangePanel(int tabIndex) = 0;
  // The same on the search tab, searching for that item (the arguments
  // (0, item)); the panel keeps its own copy of the item.
  virtual void OpenExchangeSearchForItem(const KVNFCopyClass::InvenItem& item) = 0;
  // UIExchangePanel.GetTabIndexByTabString: a tab's name ("Search", "Sell",
  // "Settlement", "Record_Settlement") or number as its index; 0 otherwise.
  virtual int GetTabIndexByTabString(const std::string& tabStr) = 0;
  // UIContentsTopbar.PushContents<UIPrivateShop>(), no arguments.
  virtual void OpenPrivateShop() = 0;
  // UIContentsTopbar.PushContents<UIPrivateShop>(actor): the shop of the
  // actor (its instance id), once the player reached the shop's sign.
  virtual void OpenOtherPrivateShop(std::int64_t actorId) = 0;

  // ---- what the item tooltips ask of the open screens ----
  // UIExchangePanel exists; its current tab is Sell (1).
  virtual bool HasExchangePanel() = 0;
  virtual bool IsExchangeSellTab() = 0;
  // ExchangeSellShowRegistPopup: the sale registration of the item, with
  // the action its closing runs.
  virtual void ExchangeSellShowRegistPopup(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) = 0;
  // UIPrivateShop exists; its sell status is Sell (1).
  virtual bool HasPrivateShop() = 0;
  virtual bool IsPrivateShopSellStatus() = 0;
  // The open UIPrivateShop closes when it shows the shop of that actor
  // (its other actor); nothing otherwise.
  virtual void ClosePrivateShopOf(std::int64_t actorId) = 0;
  // ShowRegisterWnd(item, Sell mode 0, onClose).
  virtual void ShowPrivateShopRegisterWnd(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) = 0;
  // ExchangeManager.SendRequestCustomInvenItemInfo(key, rarity, enchant):
  // asks for the full record of a made item; only the latest request's
  // answer reaches `onAnswer`.
  virtual void SendRequestCustomInvenItemInfo(std::int32_t itemKey, std::int32_t rarity, std::int32_t enchantLv,
                                              std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer) = 0;
};
