#pragma once

#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameCashShopInAppProductDataFields.h"

// A platform store product id and its price per country (upper-case
// country codes), under the hash of upper-cased "INAPP_PRODUCT_<id>".
class GameCashShopInAppProductData : public GameCashShopInAppProductDataFields {
 public:
  // A new row; null on a miss. The id matches in any letter case.
  static std::shared_ptr<GameCashShopInAppProductData> Find(const NullableString& productID);
  // The product's price in a country (the code in any letter case): true
  // with `price` set; false with `price` 0 when the table lacks the product
  // or the product has no price for that country.
  static bool FindPriceByCountyryCode(const NullableString& productID, const NullableString& countryCode,
                                      double& price);
};
