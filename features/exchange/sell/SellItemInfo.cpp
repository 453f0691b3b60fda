/*
 * Makes a listing from a server record, keeping its own copy of the item and working out the sale
 * time left at the server's clock.
 */
#include "features/exchange/sell/SellItemInfo.h"

#include <stdexcept>

#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

SellItemInfo::SellItemInfo(const KVNF::InvenItem* record, std::int64_t serverUnixTime, std::int64_t sellDuration) {
  if (!record) throw std::invalid_argument("a listing without its item record");
  InvenItem = std::make_shared<KVNFCopyClass::InvenItem>();
  InvenItem->CopyEx(*record);
  ID = record->item().id();
  Slot = record->slot();
  ServerUnixTime = serverUnixTime;
  const std::int64_t listed = InvenItem->exchangeUnixTime();
  // Listed at 913630 for 86400 seconds, with the server at 1000000, a listing has 30 seconds left.
  SellRemainTime = listed == 0 ? 0 : sellDuration + listed - serverUnixTime;
}
