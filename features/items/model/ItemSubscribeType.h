#pragma once

namespace Define::Inventory {

// The subscriptions of item lists: the id the client gives a subscription
// and the server's answers and pushes carry back.
enum class ItemSubscribeType : int {
  None = 0,
  Common = 1,
  Common_User = 2,
  Inventory = 3,
  Depository = 6,
  PrivateShopSell = 7,
  PrivateShopSellCalculate = 8,
  RawMaterial = 9,
  Housing = 10,
  Mannequin = 11,
  ExchangeSell = 12,
  ExchangeSettlement = 13,
  ExchangeRecordSettlement = 14,
  CostumeInven = 15,
};

}  // namespace Define::Inventory
