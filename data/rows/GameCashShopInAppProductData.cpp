#include "data/rows/GameCashShopInAppProductData.h"

#include <cstdint>

#include "data/rows/RowKeys.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"
#include "util/StringHelpers.h"

std::shared_ptr<GameCashShopInAppProductData> GameCashShopInAppProductData::Find(const NullableString& productID) {
  const std::int32_t key = RowKeys::Hash(StringHelpers::Upper("INAPP_PRODUCT_" + productID.str()));
  return RowLookup::NewRow<GameCashShopInAppProductData>([&](auto& r) { return GameDB::Find(key, r); });
}

bool GameCashShopInAppProductData::FindPriceByCountyryCode(const NullableString& productID,
                                                           const NullableString& countryCode, double& price) {
  price = 0;
  const auto row = Find(productID);
  if (!row || !row->Prices) return false;
  // A country the product has no price for is a miss like any other, so
  // that the caller can show the price as unknown.
  const auto it = row->Prices->find(StringHelpers::Upper(countryCode.str()));
  if (it == row->Prices->end()) return false;
  price = it->second;
  return true;
}
