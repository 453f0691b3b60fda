/*
 * The sale amount flows from Gross through Fee into Proceeds, with no state kept between calls.
 * Money stays in int64 and passes through double only while the fee is computed.
 */
#include "features/exchange/shop/ShopCommission.h"

#include <algorithm>
#include <cmath>

#include "data/rows/GameSystemValueData.h"
#include "ui/framework/NumberPadValue.h"

double ShopCommission::CutRate(float tableValue) {
  // 0.05f widens to about 0.0500000007; times 100000 that is 5000.00007, cut to 5000.
  return std::trunc(static_cast<double>(tableValue) * 100000.0) * 0.00001;
}

double ShopCommission::Rate() { return CutRate(GameSystemValueData::GetValueFloatById(kRateSystemValue)); }

std::int64_t ShopCommission::Gross(std::int64_t unitPrice, std::int64_t count) {
  return NumberPadValue::Total(unitPrice, count);
}

std::int64_t ShopCommission::Fee(std::int64_t gross, double rate) {
  if (gross <= 0 || rate <= 0.0) return 0;
  const double fee = std::trunc(static_cast<double>(gross) * std::min(rate, 1.0));
  // The largest int64 rounds up to 2^63 as a double, which has no int64 value; returning gross
  // avoids that cast.
  return fee >= static_cast<double>(gross) ? gross : static_cast<std::int64_t>(fee);
}

std::int64_t ShopCommission::Proceeds(std::int64_t unitPrice, std::int64_t count, double rate) {
  const std::int64_t gross = Gross(unitPrice, count);
  return std::max<std::int64_t>(gross - Fee(gross, rate), 0);
}
