#pragma once

#include <cstdint>

// The working value of a numpad field and what its keys do to it: digits
// append, add keys add a power of ten, plus and minus step by one (minus
// below the field's minimum wraps to its maximum, or stops there when
// asked), clear empties, back drops the last digit, max takes the maximum. A field's maximum of 0 means
// it has none of its own; every result stays within 0 and the window's
// overall maximum, so a count times a price cannot run past what a total
// holds. A digit also stops at the field's own maximum (a count never above
// what is held).
class NumpadEntry {
 public:
  // An overall maximum below 1 is taken as this one.
  static constexpr std::int64_t kFallbackMax = 999999999;

  NumpadEntry() = default;
  NumpadEntry(std::int64_t value, std::int64_t min, std::int64_t max, std::int64_t overallMax);

  // False when the key changes nothing and asks for no redraw (0 typed
  // into an empty field, back on 0, max without a maximum).
  bool Digit(int digit);
  bool Add(std::int64_t amount);
  bool Plus();
  bool Minus();
  bool Clear();
  bool Back();
  bool Max();

  std::int64_t Value() const { return value_; }
  std::int64_t MinValue() const { return min_; }
  std::int64_t MaxValue() const { return max_; }
  std::int64_t OverallMax() const { return overallMax_; }
  void SetValue(std::int64_t value) { value_ = Bound(value); }
  void SetMax(std::int64_t max) { max_ = max < 0 ? 0 : max; }
  // Minus below the minimum stops there instead of wrapping to the maximum.
  void SetMinusStopsAtMin(bool value) { minusStops_ = value; }

  // a × b, held at the largest int64 instead of running over; 0 when
  // either is not positive.
  static std::int64_t Total(std::int64_t a, std::int64_t b);

 private:
  // The highest value keys may reach.
  std::int64_t Limit() const;
  std::int64_t Bound(std::int64_t value) const;

  std::int64_t value_ = 0;
  std::int64_t min_ = 0;
  std::int64_t max_ = 0;
  std::int64_t overallMax_ = kFallbackMax;
  bool minusStops_ = false;
};
