/*
 * Declares the exchange double, with the fields a test sets before the code runs and the callbacks
 * it fires afterwards.
 */
#pragma once

#include "services/ExchangeFace.h"
#include "services/testing/RecordingDouble.h"

// Records the exchange's calls (provide it with ScopedFace).
class RecordingExchange : public ExchangeFace, public RecordingDouble {
 public:
  void OpenExchangePanel(int tabIndex) override;
  void OpenExchangeSearchForItem(const KVNFCopyClass::InvenItem& item) override;
  int GetTabIndexByTabString(const std::string& tabStr) override;
  // Returned for whatever tab string is asked; set it before the call under test, otherwise the
  // answer is 0.
  int tabIndexOfString = 0;
  void OpenPrivateShop() override;
  void OpenOtherPrivateShop(std::int64_t actorId) override;
  bool HasExchangePanel() override;
  bool IsExchangeSellTab() override;
  void ExchangeSellShowRegistPopup(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) override;
  bool HasPrivateShop() override;
  bool IsPrivateShopSellStatus() override;
  void ClosePrivateShopOf(std::int64_t actorId) override;
  void ShowPrivateShopRegisterWnd(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) override;
  // With these defaults there is no exchange panel and no private shop, so a test switches on just
  // the state it needs.
  bool exchangePanel = false, exchangeSellTab = false, privateShop = false, privateShopSelling = false;
  // Close callback of the last register window, from the exchange or the private shop. It is empty
  // until one is opened, and calling an empty std::function throws.
  std::function<void()> registerClose;
  void SendRequestCustomInvenItemInfo(std::int32_t itemKey, std::int32_t rarity, std::int32_t enchantLv,
                                      std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer) override;
  // The last item-details request's answer callback.
  std::function<void(const KVNF::sc_management_item_info_res&)> itemInfoAnswer;
};
