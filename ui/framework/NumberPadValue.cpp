/*
 * Applies the pad's keys to a single value. Each key works out its result from the current value
 * and the rules, then stores it through Set, which also marks the value as typed so that the next
 * digit appends. Set does no bounding of its own, so a key that needs a bound applies it first.
 */
#include "ui/framework/NumberPadValue.h"

#include <algorithm>
#include <limits>

NumberPadValue::NumberPadValue(std::int64_t value, std::int64_t min, std::int64_t max, Rules rules)
    : min_(std::max<std::int64_t>(min, 0)), max_(std::max<std::int64_t>(max, 0)), rules_(rules) {
  // The ceiling has to be settled before Bound, which reads it through Limit. A ceiling of 0 would
  // otherwise clamp every starting value to 0.
  if (rules_.ceiling < 1) rules_.ceiling = kFallbackMax;
  value_ = Bound(value);
}

NumberPadValue::NumberPadValue(std::int64_t value, std::int64_t min, std::int64_t max, std::int64_t ceiling)
    : NumberPadValue(value, min, max, Rules{ceiling}) {}

std::int64_t NumberPadValue::Limit() const {
  // With a maximum of 5 and a ceiling of 1000 the limit is 5; with a maximum of 0, or with
  // keysStopAtMax off, it is 1000.
  return rules_.keysStopAtMax && max_ > 0 ? std::min(max_, rules_.ceiling) : rules_.ceiling;
}

std::int64_t NumberPadValue::Bound(std::int64_t value) const { return std::clamp<std::int64_t>(value, 0, Limit()); }

// Returns true even when the value stays the same, so plus at the maximum still counts as a
// change.
bool NumberPadValue::Set(std::int64_t value) {
  value_ = value;
  typed_ = true;
  return true;
}

void NumberPadValue::SetValue(std::int64_t value) { Set(Bound(value)); }

void NumberPadValue::SetValueUntyped(std::int64_t value) {
  value_ = Bound(value);
  typed_ = false;
}

void NumberPadValue::SetRange(std::int64_t min, std::int64_t max) {
  min_ = std::max<std::int64_t>(min, 0);
  SetMax(max);
}

bool NumberPadValue::Digit(int digit) {
  if (digit < 0 || digit > 9) return false;
  const std::int64_t typed = typed_ ? value_ : 0;
  // The test on value_ matters for an untyped value: 0 typed over a shown 7 must go through and
  // empty the field.
  if (typed == 0 && digit == 0 && value_ == 0) return false;
  const std::int64_t limit = Limit();
  // Dividing the limit avoids a multiplication that could overflow. With a limit of 1000, 9 after
  // 999 compares 999 with (1000 - 9) / 10 = 99 and gives 1000, while 3 after 12 gives 123.
  return Set(typed > (limit - digit) / 10 ? limit : typed * 10 + digit);
}

bool NumberPadValue::Add(std::int64_t amount) {
  const std::int64_t limit = Limit();
  // Comparing with the room left keeps a huge amount from overflowing the sum: 90 plus 10 under a
  // limit of 95 has 5 left, so it gives 95.
  return Set(amount >= limit - value_ ? limit : Bound(value_ + amount));
}

bool NumberPadValue::Minus() {
  if (value_ - 1 >= min_) return Set(value_ - 1);
  switch (rules_.belowMin) {
    case BelowMin::Stop: return Set(Bound(min_));
    case BelowMin::Zero: return Set(0);
    case BelowMin::Wrap: break;
  }
  return Set(Limit());
}

bool NumberPadValue::Clear() { return Set(Floor()); }

bool NumberPadValue::Back() {
  if (value_ == 0) return false;
  return Set(std::max(Floor(), value_ / 10));
}

bool NumberPadValue::Max() {
  if (max_ == 0) return false;
  // Without keysStopAtMax the maximum is stored as it is, even above the ceiling.
  return Set(rules_.keysStopAtMax ? Limit() : max_);
}

std::int64_t NumberPadValue::Total(std::int64_t a, std::int64_t b) {
  if (a <= 0 || b <= 0) return 0;
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  return a > kMost / b ? kMost : a * b;
}
