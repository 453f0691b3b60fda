#pragma once

#include <string>

// Prices as currency texts, from a built-in culture table and never the
// host's locale: the first culture whose currency is the ISO code formats
// the amount ("$4.99", "₩5,500", "￥550", "4,99 €"); an unknown code takes
// the invariant culture ("¤4.99").
class StorePriceFormat {
 public:
  static std::string Currency(double amount, const std::string& isoCurrencyCode);
};
