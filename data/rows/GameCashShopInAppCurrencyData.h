#pragma once

#include <memory>
#include <optional>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameCashShopInAppCurrencyDataFields.h"

// The currency of a country, under the hash of upper-cased
// "INAPP_CURRENCY_<country code>".
class GameCashShopInAppCurrencyData : public GameCashShopInAppCurrencyDataFields {
 public:
  // Every currency row, read by the first symbol lookup and kept for the
  // run (none until then).
  static std::optional<RowCache<GameCashShopInAppCurrencyData>> _cached;

  // A new row; null on a miss. The code matches in any letter case.
  static std::shared_ptr<GameCashShopInAppCurrencyData> Find(const NullableString& countryCode);
  // The symbol of the first row whose CurrencyCode equals `currency_code`
  // exactly; none when no row does.
  static NullableString GetCurrencySymbolByCurrencyCode(const NullableString& currency_code);
};
