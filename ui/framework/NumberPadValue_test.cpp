// A number pad's keys on a value: digits, adds, steps and their bounds under each pad's rules.
#include "ui/framework/NumberPadValue.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// These cases pass a ceiling instead of Rules, so the defaults apply: keys stop at the field's own
// maximum, minus wraps, and clear and back may go below the minimum. The four constructor
// arguments are value, minimum, maximum and ceiling.
TEST(NumberPadValue, KeysFollowTheirRulesWithinTheBounds) {
  struct Case {
    const char* name;
    NumberPadValue entry;
    std::function<bool(NumberPadValue&)> key;
    std::int64_t expected;
    // What the key returns, not whether the number differs: plus on 5 with a maximum of 5 expects
    // true and still 5.
    bool changed;
  };
  // A maximum of 5 makes the limit min(5, 1000) = 5, so 0 typed after 3 gives 5 instead of 30. A
  // maximum of 0 leaves only the ceiling, which is why minus on 0 wraps to 1000.
  const Case cases[] = {
      {"0 into an empty field", NumberPadValue(0, 0, 0, 1000), [](NumberPadValue& e) { return e.Digit(0); }, 0, false},
      {"a digit appends", NumberPadValue(12, 0, 0, 1000), [](NumberPadValue& e) { return e.Digit(3); }, 123, true},
      {"a digit stops at the overall maximum", NumberPadValue(999, 0, 0, 1000), [](NumberPadValue& e) { return e.Digit(9); },
       1000, true},
      {"a digit stops at the held count", NumberPadValue(3, 1, 5, 1000), [](NumberPadValue& e) { return e.Digit(0); }, 5, true},
      {"an add stops at the field maximum", NumberPadValue(90, 0, 95, 1000), [](NumberPadValue& e) { return e.Add(10); }, 95,
       true},
      {"plus stops at the maximum", NumberPadValue(5, 1, 5, 1000), [](NumberPadValue& e) { return e.Plus(); }, 5, true},
      {"minus below the minimum takes the maximum", NumberPadValue(1, 1, 7, 1000),
       [](NumberPadValue& e) { return e.Minus(); }, 7, true},
      {"minus on a price at 0 takes the overall maximum", NumberPadValue(0, 0, 0, 1000),
       [](NumberPadValue& e) { return e.Minus(); }, 1000, true},
      {"back drops the last digit", NumberPadValue(123456789, 0, 0, 999999999), [](NumberPadValue& e) { return e.Back(); },
       12345678, true},
      {"back on 7 gives 0", NumberPadValue(7, 0, 0, 1000), [](NumberPadValue& e) { return e.Back(); }, 0, true},
      {"back on 0 does nothing", NumberPadValue(0, 0, 0, 1000), [](NumberPadValue& e) { return e.Back(); }, 0, false},
      {"max without a maximum does nothing", NumberPadValue(4, 0, 0, 1000), [](NumberPadValue& e) { return e.Max(); }, 4,
       false},
      {"max takes the field maximum", NumberPadValue(4, 0, 9, 1000), [](NumberPadValue& e) { return e.Max(); }, 9, true},
      {"clear empties", NumberPadValue(4, 1, 9, 1000), [](NumberPadValue& e) { return e.Clear(); }, 0, true},
  };
  for (const Case& c : cases) {
    // The table is const and the keys edit in place, so each case runs on a copy.
    NumberPadValue entry = c.entry;
    // The key runs inside this expectation, so the check of the value has to follow it.
    EXPECT_EQ(c.key(entry), c.changed) << c.name;
    EXPECT_EQ(entry.Value(), c.expected) << c.name;
  }
}

// The shop quantity's rules (keys stop at the ceiling only, minus under the minimum empties) and the party pad's
// (keys never go below the minimum and the first digit types over the shown value) on the same keys.
TEST(NumberPadValue, EachPadsRulesOnTheSameKeys) {
  using Rules = NumberPadValue::Rules;
  using Below = NumberPadValue::BelowMin;
  // The members are set in order: ceiling, keysStopAtMax, belowMin, keepMin. With keysStopAtMax
  // off, the range 1 to 5 does not hold back digits or adds.
  const Rules shop{100000000, false, Below::Zero, false};
  // keepMin is on here, so clear and back stop at the minimum as minus does.
  const Rules party{999, false, Below::Stop, true};
  struct Case {
    const char* name;
    Rules rules;
    std::int64_t value, min, max;
    std::function<bool(NumberPadValue&)> key;
    std::int64_t expected;
  };
  // Typing 9 after 99 reaches 999 exactly, since 99 is not above (999 - 9) / 10 = 99. Back on 12
  // gives 12 / 10 = 1, which the minimum raises to 3. Max with a maximum of 9999 passes the
  // ceiling of 999 because it stores the maximum directly.
  const Case cases[] = {
      {"shop: a digit goes past the range", shop, 5, 1, 5, [](NumberPadValue& v) { return v.Digit(0); }, 50},
      {"shop: an add goes past the range", shop, 5, 1, 5, [](NumberPadValue& v) { return v.Add(100); }, 105},
      {"shop: digits stop at the ceiling", shop, 99999999, 1, 5, [](NumberPadValue& v) { return v.Digit(9); },
       100000000},
      {"shop: minus under the minimum empties", shop, 1, 1, 5, [](NumberPadValue& v) { return v.Minus(); }, 0},
      {"shop: clear empties", shop, 4, 1, 5, [](NumberPadValue& v) { return v.Clear(); }, 0},
      {"shop: max takes the range's top", shop, 0, 1, 5, [](NumberPadValue& v) { return v.Max(); }, 5},
      {"party: digits stop at 999", party, 99, 1, 50, [](NumberPadValue& v) { return v.Digit(9); }, 999},
      {"party: adds stop at 999", party, 990, 1, 50, [](NumberPadValue& v) { return v.Add(1000); }, 999},
      {"party: plus stops at 999", party, 999, 1, 50, [](NumberPadValue& v) { return v.Plus(); }, 999},
      {"party: minus stops at the minimum", party, 3, 3, 50, [](NumberPadValue& v) { return v.Minus(); }, 3},
      {"party: clear goes back to the minimum", party, 40, 3, 50, [](NumberPadValue& v) { return v.Clear(); }, 3},
      {"party: back stops at the minimum", party, 12, 3, 50, [](NumberPadValue& v) { return v.Back(); }, 3},
      {"party: back drops the last digit", party, 120, 3, 50, [](NumberPadValue& v) { return v.Back(); }, 12},
      {"party: max takes the maximum", party, 4, 3, 50, [](NumberPadValue& v) { return v.Max(); }, 50},
      {"party: max is not held at 999", party, 4, 3, 9999, [](NumberPadValue& v) { return v.Max(); }, 9999},
  };
  for (const Case& c : cases) {
    NumberPadValue value(c.value, c.min, c.max, c.rules);
    // No column for the result is needed: every key here reports true, even plus at 999 and minus
    // at the minimum of 3, where the number stays as it was.
    EXPECT_TRUE(c.key(value)) << c.name;
    EXPECT_EQ(value.Value(), c.expected) << c.name;
  }
}

// SetValueUntyped clears the typed mark, so the next digit builds on 0 instead of on the shown
// value. Any key that stores a result sets the mark again.
TEST(NumberPadValue, TheFirstDigitTypesOverAnUntypedValue) {
  NumberPadValue value(0, 1, 50, NumberPadValue::Rules{999, false, NumberPadValue::BelowMin::Stop, true});
  value.SetValueUntyped(7);
  EXPECT_EQ(value.Value(), 7);
  // A 0 is refused only when the value is already 0; here it is 7, so the key counts as a change.
  EXPECT_TRUE(value.Digit(0));
  EXPECT_EQ(value.Value(), 0) << "a 0 typed over the shown value empties the field";
  value.SetValueUntyped(7);
  // The 4 replaces the shown 7 and marks the value as typed, so the 2 appends: 4 * 10 + 2 = 42.
  value.Digit(4);
  value.Digit(2);
  EXPECT_EQ(value.Value(), 42);
  value.SetValueUntyped(7);
  // Plus makes 8 out of 7 and marks it as typed, so the 1 gives 8 * 10 + 1 = 81.
  value.Plus();
  value.Digit(1);
  EXPECT_EQ(value.Value(), 81) << "after a step the digits append to the value";
}

TEST(NumberPadValue, NoOverallMaximumStillKeepsDigitsFromRunningOver) {
  // The ceiling of 0 is below 1, so the constructor puts kFallbackMax in its place.
  NumberPadValue entry(0, 0, 0, 0);
  // The ninth 9 reaches 999999999 and the other 21 presses stay there. Thirty digits would be far
  // more than an int64 holds.
  for (int i = 0; i < 30; ++i) entry.Digit(9);
  EXPECT_EQ(entry.Value(), NumberPadValue::kFallbackMax);
  // Adding this amount to the value would overflow. Add compares it with the room left, which is
  // 0, and keeps the limit.
  entry.Add(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(entry.Value(), NumberPadValue::kFallbackMax);
}

TEST(NumberPadValue, TotalsHoldAtTheLargestAmount) {
  EXPECT_EQ(NumberPadValue::Total(300, 4), 1200);
  // Half of the largest int64 is more than a third of it, so the product would not fit and the
  // total is held.
  EXPECT_EQ(NumberPadValue::Total(std::numeric_limits<std::int64_t>::max() / 2, 3), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(NumberPadValue::Total(-5, 3), 0);
}

}  // namespace
