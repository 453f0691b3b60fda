#pragma once

#include <cstdint>

// The private shops' commission: the rate of the system value (single
// precision in the table) cut to five decimals, and what an owner receives
// of a sale after it. Amounts never run past the largest int64 nor below 0.
class ShopCommission {
 public:
  // The system value of the rate.
  static constexpr int kRateSystemValue = 111;

  // truncate(tableValue × 100000) × 0.00001, from the single-precision value.
  static double CutRate(float tableValue);
  // The rate of the loaded system value.
  static double Rate();

  // unit price × count, held at the largest int64.
  static std::int64_t Gross(std::int64_t unitPrice, std::int64_t count);
  // gross × rate, truncated toward zero.
  static std::int64_t Fee(std::int64_t gross, double rate);
  // max(gross − fee, 0).
  static std::int64_t Proceeds(std::int64_t unitPrice, std::int64_t count, double rate);
};
