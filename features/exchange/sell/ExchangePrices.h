#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
}

// The exchange's amounts. Every price is a count of the exchange currency
// (the common item of system value 326) for the whole listed count.
// Payouts are worked out in whole numbers, so that large prices keep all
// their digits.
class ExchangePrices {
 public:
  static constexpr int kCurrencySystemValue = 326;
  static constexpr int kRateSystemValue = 111;

  // The each price of a listing (ExchangeEachPrice), never above `most`
  // (0: no limit).
  static std::string EachPriceText(std::int64_t price, std::int64_t count, std::int64_t most = 0);
  // What a seller receives of a sale: 0 below a price of 1, else the price
  // less a fee of ceil(rate × price), at least 1.
  static std::int64_t SettlementPrice(std::int64_t price, float rate);
  // The commission rate of the loaded system value.
  static float Rate();
  // The exchange currency's item key (1 while the system value is unset)
  // and that item's icon (none without its row).
  static std::int32_t CurrencyKey();
  static engine::Sprite* CurrencyIcon(std::int32_t currencyKey);
};
