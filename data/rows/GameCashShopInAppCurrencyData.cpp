/*
 * Finds currency rows by country through the store, and currency symbols by currency code through
 * a list that the first symbol lookup fills.
 */
#include "data/rows/GameCashShopInAppCurrencyData.h"

#include <cstdint>

#include "data/rows/RowKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"
#include "util/StringHelpers.h"

std::optional<RowCache<GameCashShopInAppCurrencyData>> GameCashShopInAppCurrencyData::_cached;

std::shared_ptr<GameCashShopInAppCurrencyData> GameCashShopInAppCurrencyData::Find(
    const NullableString& countryCode) {
  // "kr" and "KR" both hash "INAPP_CURRENCY_KR".
  const std::int32_t key = RowKeys::Hash(StringHelpers::Upper("INAPP_CURRENCY_" + countryCode.str()));
  return RowLookup::NewRow<GameCashShopInAppCurrencyData>([&](auto& r) { return GameDB::Find(key, r); });
}

NullableString GameCashShopInAppCurrencyData::GetCurrencySymbolByCurrencyCode(const NullableString& currency_code) {
  if (!_cached) {
    // The optional is set before the read, so a read that brings no rows is not repeated by later
    // calls.
    _cached.emplace();
    _cached->Fill([](auto& rows) { return GameDB::FindAll(rows); });
  }
  if (currency_code.IsNull()) return {};
  const auto row = _cached->First([&](const GameCashShopInAppCurrencyData& r) {
    // Rows without a code are passed over before the texts are compared.
    return !r.CurrencyCode.IsNull() && r.CurrencyCode == currency_code;
  });
  return row ? row->CurrencySymbol : NullableString();
}
