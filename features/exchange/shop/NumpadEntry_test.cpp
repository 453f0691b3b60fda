// The numpad's keys on a field: digits, adds, steps and their bounds.
#include "features/exchange/shop/NumpadEntry.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Runs one key on one starting entry per case and checks both the resulting value and the returned
// flag. The entry's arguments are value, minimum, field maximum and overall maximum.
TEST(NumpadEntry, KeysFollowTheirRulesWithinTheBounds) {
  struct Case {
    const char* name;
    NumpadEntry entry;
    std::function<bool(NumpadEntry&)> key;
    std::int64_t expected;
    bool changed;
  };
  // The flag reports a handled key, not a changed number: plus on 5 with maximum 5 stays at 5 and
  // still returns true. For the held count, 3 followed by 0 would be 30, which the field maximum
  // cuts to 5.
  const Case cases[] = {
      {"0 into an empty field", NumpadEntry(0, 0, 0, 1000), [](NumpadEntry& e) { return e.Digit(0); }, 0, false},
      {"a digit appends", NumpadEntry(12, 0, 0, 1000), [](NumpadEntry& e) { return e.Digit(3); }, 123, true},
      {"a digit stops at the overall maximum", NumpadEntry(999, 0, 0, 1000), [](NumpadEntry& e) { return e.Digit(9); },
       1000, true},
      {"a digit stops at the held count", NumpadEntry(3, 1, 5, 1000), [](NumpadEntry& e) { return e.Digit(0); }, 5, true},
      {"an add stops at the field maximum", NumpadEntry(90, 0, 95, 1000), [](NumpadEntry& e) { return e.Add(10); }, 95,
       true},
      {"plus stops at the maximum", NumpadEntry(5, 1, 5, 1000), [](NumpadEntry& e) { return e.Plus(); }, 5, true},
      {"minus below the minimum takes the maximum", NumpadEntry(1, 1, 7, 1000),
       [](NumpadEntry& e) { return e.Minus(); }, 7, true},
      {"minus on a price at 0 takes the overall maximum", NumpadEntry(0, 0, 0, 1000),
       [](NumpadEntry& e) { return e.Minus(); }, 1000, true},
      {"back drops the last digit", NumpadEntry(123456789, 0, 0, 999999999), [](NumpadEntry& e) { return e.Back(); },
       12345678, true},
      {"back on 7 gives 0", NumpadEntry(7, 0, 0, 1000), [](NumpadEntry& e) { return e.Back(); }, 0, true},
      {"back on 0 does nothing", NumpadEntry(0, 0, 0, 1000), [](NumpadEntry& e) { return e.Back(); }, 0, false},
      {"max without a maximum does nothing", NumpadEntry(4, 0, 0, 1000), [](NumpadEntry& e) { return e.Max(); }, 4,
       false},
      {"max takes the field maximum", NumpadEntry(4, 0, 9, 1000), [](NumpadEntry& e) { return e.Max(); }, 9, true},
      {"clear empties", NumpadEntry(4, 1, 9, 1000), [](NumpadEntry& e) { return e.Clear(); }, 0, true},
  };
  for (const Case& c : cases) {
    // The table is const and keys modify the entry, so each case works on a copy.
    NumpadEntry entry = c.entry;
    EXPECT_EQ(c.key(entry), c.changed) << c.name;
    EXPECT_EQ(entry.Value(), c.expected) << c.name;
  }
}

// An overall maximum of 0 selects kFallbackMax.
TEST(NumpadEntry, NoOverallMaximumStillKeepsDigitsFromRunningOver) {
  NumpadEntry entry(0, 0, 0, 0);
  // Nine nines already make 999999999, so the other 21 presses have to leave the value there.
  for (int i = 0; i < 30; ++i) entry.Digit(9);
  EXPECT_EQ(entry.Value(), NumpadEntry::kFallbackMax);
  // Adding the largest int64 to a positive value would overflow if the sum were formed first.
  entry.Add(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(entry.Value(), NumpadEntry::kFallbackMax);
}

TEST(NumpadEntry, TotalsHoldAtTheLargestAmount) {
  EXPECT_EQ(NumpadEntry::Total(300, 4), 1200);
  // Half the largest int64 times 3 is past the range, so the total is held at the maximum.
  EXPECT_EQ(NumpadEntry::Total(std::numeric_limits<std::int64_t>::max() / 2, 3), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(NumpadEntry::Total(-5, 3), 0);
}

}  // namespace
