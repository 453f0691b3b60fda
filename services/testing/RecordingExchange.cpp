#include "services/testing/RecordingExchange.h"

#include "net/session/model/KVNFCopyClassInvenItem.h"

void RecordingExchange::OpenExchangePanel(int tabIndex) { Note("OpenExchangePanel", tabIndex); }

void RecordingExchange::OpenPrivateShop() { Note("OpenPrivateShop"); }

void RecordingExchange::OpenOtherPrivateShop(std::int64_t actorId) { Note("OpenOtherPrivateShop", actorId); }

bool RecordingExchange::HasExchangePanel() { return exchangePanel; }
bool RecordingExchange::IsExchangeSellTab() { return exchangeSellTab; }
void RecordingExchange::ExchangeSellShowRegistPopup(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) {
  Note("ExchangeSellShowRegistPopup", item.Id());
  registerClose = std::move(onClose);
}
bool RecordingExchange::HasPrivateShop() { return privateShop; }
bool RecordingExchange::IsPrivateShopSellStatus() { return privateShopSelling; }
void RecordingExchange::ShowPrivateShopRegisterWnd(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) {
  Note("ShowPrivateShopRegisterWnd", item.Id());
  registerClose = std::move(onClose);
}
