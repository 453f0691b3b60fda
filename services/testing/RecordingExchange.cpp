/*
 * Test double for the exchange and private shops: an action is noted by name with its simple
 * arguments, and a query answers from a public field that the test sets. Popup and request
 * callbacks are moved into fields instead of being run, so the test decides when the window closes
 * or the answer arrives.
 */
#include "services/testing/RecordingExchange.h"

#include <utility>

#include "net/session/model/KVNFCopyClassInvenItem.h"

void RecordingExchange::OpenExchangePanel(int tabIndex) { Note("OpenExchangePanel", tabIndex); }
void RecordingExchange::OpenExchangeSearchForItem(const KVNFCopyClass::InvenItem& item) {
  Note("OpenExchangeSearchForItem", item.Id());
}
// Noted although it is a query; the string does not affect the answer, so two different tabs get
// the same index until the test changes tabIndexOfString.
int RecordingExchange::GetTabIndexByTabString(const std::string& tabStr) {
  Note("GetTabIndexByTabString", tabStr);
  return tabIndexOfString;
}

void RecordingExchange::OpenPrivateShop() { Note("OpenPrivateShop"); }

void RecordingExchange::OpenOtherPrivateShop(std::int64_t actorId) { Note("OpenOtherPrivateShop", actorId); }

// The yes/no queries here leave no note, so code may poll them without changing the record a test
// compares.
bool RecordingExchange::HasExchangePanel() { return exchangePanel; }
bool RecordingExchange::IsExchangeSellTab() { return exchangeSellTab; }
void RecordingExchange::ExchangeSellShowRegistPopup(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) {
  Note("ExchangeSellShowRegistPopup", item.Id());
  // Shares registerClose with ShowPrivateShopRegisterWnd, so opening either window replaces the
  // callback kept from the other.
  registerClose = std::move(onClose);
}
bool RecordingExchange::HasPrivateShop() { return privateShop; }
bool RecordingExchange::IsPrivateShopSellStatus() { return privateShopSelling; }
void RecordingExchange::ClosePrivateShopOf(std::int64_t actorId) { Note("ClosePrivateShopOf", actorId); }
void RecordingExchange::ShowPrivateShopRegisterWnd(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) {
  Note("ShowPrivateShopRegisterWnd", item.Id());
  registerClose = std::move(onClose);
}

void RecordingExchange::SendRequestCustomInvenItemInfo(
    std::int32_t itemKey, std::int32_t rarity, std::int32_t enchantLv,
    std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer) {
  Note("SendRequestCustomInvenItemInfo", itemKey, rarity, enchantLv);
  // Nothing is answered here; the caller waits until the test calls itemInfoAnswer with a result
  // it built.
  itemInfoAnswer = std::move(onAnswer);
}
