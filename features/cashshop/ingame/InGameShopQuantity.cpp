#include "features/cashshop/ingame/InGameShopQuantity.h"

#include <algorithm>
#include <limits>

std::int64_t InGameShopQuantity::Affordable(std::int64_t owned, std::int64_t price) {
  return price >= 1 ? owned / price : owned;
}

void InGameShopQuantity::SetRange(int status, int buyNum, int curBuyNum, std::int64_t affordable) {
  const std::int64_t left = std::max<std::int64_t>(static_cast<std::int64_t>(buyNum) - curBuyNum, 0);
  if (status == 0) {
    const std::int64_t v = buyNum != 0 ? std::min(left, affordable) : affordable;
    max_ = std::max<std::int64_t>(v, 0);
    min_ = v > 0 ? 1 : 0;
  } else if (status == 2 && buyNum != 0) {
    const std::int64_t v = std::min(left, affordable);
    min_ = v >= 1 ? 1 : v;
    max_ = v;
  } else if (status == 1) {
    min_ = 0;
    max_ = 0;
  }
}

void InGameShopQuantity::SetValue(std::int64_t value) { value_ = std::clamp<std::int64_t>(value, 0, kMax); }

void InGameShopQuantity::Digit(int digit) {
  if (value_ == 0 && digit == 0) return;
  // Past kMax the next digit would only be cut back to it.
  SetValue(value_ > kMax ? kMax : value_ * 10 + digit);
}

void InGameShopQuantity::Add(std::int64_t amount) { SetValue(value_ + std::min(amount, kMax)); }

void InGameShopQuantity::Minus() { value_ = value_ - 1 < min_ ? 0 : value_ - 1; }

void InGameShopQuantity::Max() {
  if (max_ != 0) value_ = max_;
}

std::int64_t InGameShopQuantity::Total(std::int64_t quantity, std::int64_t price) {
  if (quantity <= 0 || price <= 0) return 0;
  if (quantity > std::numeric_limits<std::int64_t>::max() / price) return std::numeric_limits<std::int64_t>::max();
  return quantity * price;
}

bool InGameShopQuantity::IsOver(std::int64_t owned, std::int64_t price) const {
  return owned < Total(value_, price) || max_ < value_;
}
