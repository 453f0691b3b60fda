/*
 * Formats the amount without its sign, then swaps separators, adds the symbol and puts the minus
 * in front of everything. For EUR, -4.99 goes through "4.99", "4,99" and "4,99 €" to "-4,99 €".
 */
#include "features/cashshop/purchase/StorePriceFormat.h"

#include <array>
#include <string_view>

#include "util/CompositeFormat.h"

namespace {

struct Culture {
  std::string_view currency;
  std::string_view symbol;
  int decimals;
  bool symbolAfter;     // "4,99 €"
  bool commaDecimals;   // "." groups and "," decimals
};

constexpr std::array<Culture, 6> kCultures = {{
    {"USD", "$", 2, false, false},
    {"KRW", "\u20a9", 0, false, false},
    {"JPY", "\uffe5", 0, false, false},
    {"EUR", "\u20ac", 2, true, true},
    {"GBP", "\u00a3", 2, false, false},
    {"TWD", "NT$", 2, false, false},
}};

// Both characters are swapped in one pass, as two replacements in turn would merge them:
// "1,234.50" becomes "1.234,50".
std::string SwapSeparators(std::string text) {
  for (char& c : text) {
    if (c == ',') c = '.';
    else if (c == '.') c = ',';
  }
  return text;
}

}  // namespace

std::string StorePriceFormat::Currency(double amount, const std::string& isoCurrencyCode) {
  for (const Culture& culture : kCultures) {
    // The match is exact and case-sensitive, so "usd" takes the invariant format.
    if (culture.currency != isoCurrencyCode) continue;
    // Gives "{0:N2}" for USD and "{0:N0}" for KRW.
    const std::string format = "{0:N" + std::to_string(culture.decimals) + "}";
    const bool negative = amount < 0;
    std::string number = CompositeFormat::Format(format, {negative ? -amount : amount});
    if (culture.commaDecimals) number = SwapSeparators(number);
    std::string text = culture.symbolAfter ? number + " " + std::string(culture.symbol)
                                           : std::string(culture.symbol) + number;
    return negative ? "-" + text : text;
  }
  return CompositeFormat::Format("{0:C}", {amount});
}
