/*
 * Turns a sold item's record into a settlement entry, with the payout and the sale time worked out
 * once at construction.
 */
#include "features/exchange/sell/SettlementItemInfo.h"

#include <stdexcept>

#include "features/exchange/sell/ExchangePrices.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

SettlementItemInfo::SettlementItemInfo(const KVNF::InvenItem* record) {
  if (!record) throw std::invalid_argument("a settlement entry without its item record");
  InvenItem = std::make_shared<KVNFCopyClass::InvenItem>();
  InvenItem->CopyEx(*record);
  ID = record->item().id();
  Slot = record->slot();
  Sell_Price = record->price();
  // The payout uses the commission rate loaded at this moment; a later change of rate doesn't
  // alter this entry.
  Settlement_Price = GetSettlementPrice(Sell_Price);
  // The time is read from the copy, so CopyEx has to run first. It is kept in UTC and converted
  // when shown.
  SellRecordTimeUTC = DateTime::UnixEpoch(DateTime::Kind::Utc).AddSeconds(static_cast<double>(InvenItem->exchangeUnixTime()));
}

std::int64_t SettlementItemInfo::GetSettlementPrice(std::int64_t price) {
  return ExchangePrices::SettlementPrice(price, ExchangePrices::Rate());
}

std::string SettlementItemInfo::GetSellRecordTime() const { return SellRecordTimeUTC.ToLocalTime().Format("M/d/yyyy HH:mm:ss"); }
