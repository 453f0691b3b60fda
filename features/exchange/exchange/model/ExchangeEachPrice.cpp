/*
 * Works out the price of one piece and its text, Text building on Value.
 */
#include "features/exchange/exchange/model/ExchangeEachPrice.h"

#include <cmath>

#include "util/CompositeFormat.h"

double ExchangeEachPrice::Value(std::int64_t price, std::int64_t count) {
  if (count <= 1) return static_cast<double>(price);
  const double each = static_cast<double>(price) / static_cast<double>(count);
  // A price of 1 for 1000 pieces gives 0.001, raised to 0.01.
  return each < 0.01 ? 0.01 : each;
}

std::string ExchangeEachPrice::Text(std::int64_t price, std::int64_t count) {
  const double each = Value(price, count);
  if (each == std::floor(each)) return CompositeFormat::Format("{0:N0}", {each});
  // 10 for 3 pieces gives 3.333..., written as 3.33.
  const double rounded = std::round(each * 100.0) / 100.0;
  return CompositeFormat::Format("{0:N2}", {rounded});
}
