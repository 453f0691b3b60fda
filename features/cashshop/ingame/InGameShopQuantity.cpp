/*
 * Works out how many units can be bought and writes that range into the numpad's value.
 */
#include "features/cashshop/ingame/InGameShopQuantity.h"

#include <algorithm>

NumberPadValue InGameShopQuantity::Field() {
  return NumberPadValue(0, 1, kMax, NumberPadValue::Rules{kMax, false, NumberPadValue::BelowMin::Zero});
}

std::int64_t InGameShopQuantity::Affordable(std::int64_t owned, std::int64_t price) {
  return price >= 1 ? owned / price : owned;
}

void InGameShopQuantity::SetRange(NumberPadValue& quantity, int status, int buyNum, int curBuyNum,
                                  std::int64_t affordable) {
  // Widened before subtracting, and held at 0 when more was bought than the limit.
  const std::int64_t left = std::max<std::int64_t>(static_cast<std::int64_t>(buyNum) - curBuyNum, 0);
  if (status == 0) {
    const std::int64_t v = buyNum != 0 ? std::min(left, affordable) : affordable;
    quantity.SetRange(v > 0 ? 1 : 0, v);
  } else if (status == 2 && buyNum != 0) {
    // Status 2 is bounded by the currency too: limit 5, 1 bought, 9 affordable gives min(4, 9), so
    // 1 to 4.
    const std::int64_t v = std::min(left, affordable);
    quantity.SetRange(v >= 1 ? 1 : v, v);
  } else if (status == 1) {
    quantity.SetRange(0, 0);
  }
}

bool InGameShopQuantity::IsOver(const NumberPadValue& quantity, std::int64_t owned, std::int64_t price) {
  return owned < Total(quantity.Value(), price) || quantity.MaxValue() < quantity.Value();
}
