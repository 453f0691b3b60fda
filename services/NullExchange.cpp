/*
 * Answers ExchangeFace calls when there is no exchange: the Open and Show actions are noted on
 * absent_ and dropped, while the queries return false without a note.
 */
#include "services/NullExchange.h"

ExchangeFace& ExchangeFace::Null() {
  static NullExchange instance;
  return instance;
}

void NullExchange::OpenExchangePanel(int /*tabIndex*/) { absent_.Note(); }

void NullExchange::OpenPrivateShop() { absent_.Note(); }

bool NullExchange::HasExchangePanel() { return false; }
bool NullExchange::IsExchangeSellTab() { return false; }
void NullExchange::ExchangeSellShowRegistPopup(const KVNFCopyClass::InvenItem& /*item*/, std::function<void()> /*onClose*/) {
  // onClose is not run, so a step that a caller puts there does not happen.
  absent_.Note();
}
bool NullExchange::HasPrivateShop() { return false; }
bool NullExchange::IsPrivateShopSellStatus() { return false; }
void NullExchange::ShowPrivateShopRegisterWnd(const KVNFCopyClass::InvenItem& /*item*/, std::function<void()> /*onClose*/) {
  absent_.Note();
}
