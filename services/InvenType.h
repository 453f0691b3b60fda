#pragma once

#include <cstdint>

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

// The same numbers as requests, answers and the items face carry them.
inline constexpr std::int32_t kUserInven = static_cast<std::int32_t>(InvenType::UserInven);
inline constexpr std::int32_t kCharInven = static_cast<std::int32_t>(InvenType::CharInven);
inline constexpr std::int32_t kDepositoryInven = static_cast<std::int32_t>(InvenType::Depository);
inline constexpr std::int32_t kShopInven = static_cast<std::int32_t>(InvenType::PrivateShop);
inline constexpr std::int32_t kCalcInven = static_cast<std::int32_t>(InvenType::PrivateShopCalculate);
inline constexpr std::int32_t kRawMaterialInven = static_cast<std::int32_t>(InvenType::RawMaterial);
inline constexpr std::int32_t kHousingInven = static_cast<std::int32_t>(InvenType::Housing);
inline constexpr std::int32_t kSellInven = static_cast<std::int32_t>(InvenType::ExchangeSell);
inline constexpr std::int32_t kSettlementInven = static_cast<std::int32_t>(InvenType::ExchangeSettlement);
inline constexpr std::int32_t kCostumeInven = static_cast<std::int32_t>(InvenType::CostumeInven);
inline constexpr std::int32_t kRecordInven = static_cast<std::int32_t>(InvenType::ExchangeRecordSettlement);

}  // namespace Define::Inventory
