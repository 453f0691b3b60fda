#include "features/exchange/sell/ExchangePrices.h"

#include <algorithm>
#include <cmath>

#include "data/rows/GameSystemValueData.h"
#include "util/CompositeFormat.h"

double ExchangePrices::EachPrice(std::int64_t price, std::int64_t count, std::int64_t most) {
  double each = count <= 1 ? static_cast<double>(price) : static_cast<double>(price) / static_cast<double>(count);
  if (count > 1 && each < 0.01) each = 0.01;
  if (most > 0 && each > static_cast<double>(most)) each = static_cast<double>(most);
  return each;
}

std::string ExchangePrices::EachPriceText(double eachPrice) {
  if (eachPrice == std::floor(eachPrice)) return CompositeFormat::Format("{0:N0}", {eachPrice});
  const double rounded = std::round(eachPrice * 100.0) / 100.0;  // std::round: halves away from zero
  return CompositeFormat::Format("{0:N2}", {rounded});
}

std::string ExchangePrices::EachPriceText(std::int64_t price, std::int64_t count, std::int64_t most) {
  return EachPriceText(EachPrice(price, count, most));
}

std::int64_t ExchangePrices::SettlementPrice(std::int64_t price, float rate) {
  if (price < 1) return 0;
  // The rate as hundred-thousandths, the fee rounded up in whole numbers.
  const auto parts = static_cast<__int128>(std::llround(std::clamp(static_cast<double>(rate), 0.0, 1.0) * 100000.0));
  const __int128 fee = (static_cast<__int128>(price) * parts + 99999) / 100000;
  return price - static_cast<std::int64_t>(std::clamp<__int128>(fee, 1, price));
}

float ExchangePrices::Rate() { return GameSystemValueData::GetValueFloatById(kRateSystemValue); }
