/*
 * Applies numpad keys to one number and holds the results between 0 and Limit(), which is the
 * smaller of the field's maximum and the overall one. Range checks are made by division or
 * subtraction before the arithmetic, so large input cannot overflow. The field's minimum matters
 * only to Minus.
 */
#include "features/exchange/shop/NumpadEntry.h"

#include <algorithm>
#include <limits>

NumpadEntry::NumpadEntry(std::int64_t value, std::int64_t min, std::int64_t max, std::int64_t overallMax)
    : min_(std::max<std::int64_t>(min, 0)), max_(std::max<std::int64_t>(max, 0)),
      overallMax_(overallMax < 1 ? kFallbackMax : overallMax) {
  value_ = Bound(value);
}

std::int64_t NumpadEntry::Limit() const { return max_ > 0 ? std::min(max_, overallMax_) : overallMax_; }

// The lower bound is 0, not min_, so a field with minimum 1 can still be cleared to 0 and typed
// afresh.
std::int64_t NumpadEntry::Bound(std::int64_t value) const { return std::clamp<std::int64_t>(value, 0, Limit()); }

bool NumpadEntry::Digit(int digit) {
  if (digit < 0 || digit > 9) return false;
  if (value_ == 0 && digit == 0) return false;
  const std::int64_t limit = Limit();
  // With limit 1000, 999 and digit 9 compare 999 > 991 / 10 = 99 and give 1000; 12 and digit 3
  // pass and give 123.
  value_ = value_ > (limit - digit) / 10 ? limit : value_ * 10 + digit;
  return true;
}

bool NumpadEntry::Add(std::int64_t amount) {
  const std::int64_t limit = Limit();
  // Comparing with the room left avoids forming a sum that could overflow.
  value_ = amount >= limit - value_ ? limit : Bound(value_ + amount);
  return true;
}

bool NumpadEntry::Plus() {
  value_ = Bound(value_ + 1);
  return true;
}

bool NumpadEntry::Minus() {
  if (value_ - 1 >= min_) {
    value_ -= 1;
  } else {
    value_ = minusStops_ ? Bound(min_) : Limit();
  }
  return true;
}

bool NumpadEntry::Clear() {
  value_ = 0;
  return true;
}

bool NumpadEntry::Back() {
  if (value_ == 0) return false;
  value_ /= 10;
  return true;
}

bool NumpadEntry::Max() {
  if (max_ == 0) return false;
  value_ = Limit();
  return true;
}

std::int64_t NumpadEntry::Total(std::int64_t a, std::int64_t b) {
  if (a <= 0 || b <= 0) return 0;
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  // The division tests whether a * b would exceed kMost without computing the product.
  return a > kMost / b ? kMost : a * b;
}
