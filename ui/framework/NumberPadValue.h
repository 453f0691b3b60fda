#pragma once

#include <cstdint>

// The value a number pad edits and what its keys do to it: digits append, add keys add an amount, plus and minus
// step by one, clear empties, back drops the last digit, max takes the field's maximum. The other keys keep the
// result within 0 and the pad's ceiling, so a count times a price cannot run past what a total holds. A field's
// maximum of 0 means it has none of its own; with keysStopAtMax digits, adds, plus and max also stop at it (a count
// never above what is held); without it a value above the maximum is kept for the screen to refuse, and max takes
// the maximum as it is. Each pad picks its rules.
class NumberPadValue {
 public:
  // A ceiling below 1 is taken as this one.
  static constexpr std::int64_t kFallbackMax = 999999999;

  // What minus does below the minimum.
  enum class BelowMin : std::uint8_t {
    Wrap,  // takes the highest value the keys may reach
    Stop,  // stays at the minimum
    Zero,  // empties the field
  };

  struct Rules {
    std::int64_t ceiling = kFallbackMax;
    bool keysStopAtMax = true;
    BelowMin belowMin = BelowMin::Wrap;
    bool keepMin = false;  // clear and back go no lower than the minimum
  };

  NumberPadValue() = default;
  NumberPadValue(std::int64_t value, std::int64_t min, std::int64_t max, Rules rules);
  NumberPadValue(std::int64_t value, std::int64_t min, std::int64_t max, std::int64_t ceiling);

  // False when the key changes nothing and asks for no redraw (0 typed into an empty field, back on 0, max without
  // a maximum).
  bool Digit(int digit);
  bool Add(std::int64_t amount);
  bool Plus() { return Add(1); }
  bool Minus();
  bool Clear();
  bool Back();
  bool Max();

  std::int64_t Value() const { return value_; }
  std::int64_t MinValue() const { return min_; }
  std::int64_t MaxValue() const { return max_; }
  std::int64_t Ceiling() const { return rules_.ceiling; }
  void SetValue(std::int64_t value);
  // The value shown with nothing typed yet: the next digit starts a new number.
  void SetValueUntyped(std::int64_t value);
  void SetRange(std::int64_t min, std::int64_t max);
  void SetMax(std::int64_t max) { max_ = max < 0 ? 0 : max; }
  void SetBelowMin(BelowMin rule) { rules_.belowMin = rule; }

  // a × b, held at the largest int64 instead of running over; 0 when either is not positive.
  static std::int64_t Total(std::int64_t a, std::int64_t b);

 private:
  // The highest value keys may reach.
  std::int64_t Limit() const;
  std::int64_t Bound(std::int64_t value) const;
  std::int64_t Floor() const { return rules_.keepMin ? Bound(min_) : 0; }
  bool Set(std::int64_t value);

  std::int64_t value_ = 0;
  std::int64_t min_ = 0;
  std::int64_t max_ = 0;
  Rules rules_;
  bool typed_ = true;
};
