/*
 * Works out the exchange's amounts from a price and loaded system values: the text for one unit,
 * the seller's payout, the commission rate, and the currency's key and icon.
 */
#include "features/exchange/sell/ExchangePrices.h"

#include <algorithm>
#include <cmath>

#include "data/rows/GameItemData.h"
#include "data/rows/GameSystemValueData.h"
#include "features/exchange/exchange/model/ExchangeEachPrice.h"
#include "ui/framework/UIIcon.h"

std::string ExchangePrices::EachPriceText(std::int64_t price, std::int64_t count, std::int64_t most) {
  if (most > 0 && ExchangeEachPrice::Value(price, count) > static_cast<double>(most)) return ExchangeEachPrice::Text(most, 1);
  return ExchangeEachPrice::Text(price, count);
}

std::int64_t ExchangePrices::SettlementPrice(std::int64_t price, float rate) {
  if (price < 1) return 0;
  // The rate as hundred-thousandths, the fee rounded up in whole numbers.
  const auto parts = static_cast<__int128>(std::llround(std::clamp(static_cast<double>(rate), 0.0, 1.0) * 100000.0));
  // Adding 99999 before dividing rounds up: price 10 at rate 0.05 gives (10 × 5000 + 99999) /
  // 100000 = 1. The 128-bit product also holds the largest 64-bit price.
  const __int128 fee = (static_cast<__int128>(price) * parts + 99999) / 100000;
  // The early return guarantees a price of at least 1, so the clamp bounds are in order and the
  // payout can't go negative.
  return price - static_cast<std::int64_t>(std::clamp<__int128>(fee, 1, price));
}

float ExchangePrices::Rate() { return GameSystemValueData::GetValueFloatById(kRateSystemValue); }

std::int32_t ExchangePrices::CurrencyKey() {
  const std::int32_t key = GameSystemValueData::GetValueById(kCurrencySystemValue);
  return key > 0 ? key : 1;
}

engine::Sprite* ExchangePrices::CurrencyIcon(std::int32_t currencyKey) {
  const auto row = GameItemData::Find(currencyKey);
  return row ? UI::UIIcon::GetItem(row->icon.str()) : nullptr;
}
