#pragma once

#include <cstdint>
#include <string>

// The price of one piece of an exchange listing (price of the whole count
// over the count) and its text. Counted in double precision, so that
// prices above 2^24 keep their digits: the price itself for a count of 1
// or less, else price / count raised to 0.01 when below it; written
// "N0" when whole, else rounded to 2 decimals (half away from zero) and
// written "N2".
class ExchangeEachPrice {
 public:
  static double Value(std::int64_t price, std::int64_t count);
  static std::string Text(std::int64_t price, std::int64_t count);
};
