#pragma once

namespace Define::Inventory {

// The client's inventories, as the server numbers them.
enum class InvenType : int {
  None = 0,
  UserInven = 1,  // user-level common items such as currencies
  CharInven = 2,  // the character's bag
  Depository = 3,
  ItemStorage = 4,
  PrivateShop = 5,
  PrivateShopCalculate = 6,
  RawMaterial = 7,
  Housing = 8,
  Mannequin = 9,
  ExchangeSell = 10,
  ExchangeSettlement = 11,
  CostumeInven = 12,
  ExchangeRecordSettlement = 13,
};

}  // namespace Define::Inventory
