// The numpad's quantity: the range a good allows and what the keys do to it.
#include "features/cashshop/ingame/InGameShopQuantity.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Q = InGameShopQuantity;

TEST(InGameShopQuantity, TheRangeFollowsTheLimitTheStateAndTheCurrency) {
  struct Case {
    int status, buyNum, cur;
    std::int64_t affordable, min, max;
  };
  // Each row gives status, limit, bought and affordable, then the expected minimum and maximum.
  // With a limit of 5, 2 bought and 1 affordable, the currency decides: min(3, 1) gives 1 to 1.
  // Status 2 without a limit and the unknown status 9 match no branch, so the field's initial 1 to
  // kMax stays.
  for (const Case& c : {Case{0, 5, 0, 100, 1, 5}, Case{0, 5, 5, 100, 0, 0}, Case{0, 5, 2, 1, 1, 1},
                        Case{0, 0, 0, 7, 1, 7}, Case{0, 0, 0, 0, 0, 0}, Case{2, 5, 1, 0, 0, 0},
                        Case{2, 5, 1, 9, 1, 4}, Case{2, 0, 0, 0, 1, Q::kMax}, Case{1, 5, 0, 100, 0, 0},
                        Case{9, 5, 0, 100, 1, Q::kMax}}) {
    NumberPadValue q = Q::Field();
    Q::SetRange(q, c.status, c.buyNum, c.cur, c.affordable);
    EXPECT_EQ(q.MinValue(), c.min) << c.status << " " << c.buyNum << " " << c.cur << " " << c.affordable;
    EXPECT_EQ(q.MaxValue(), c.max) << c.status << " " << c.buyNum << " " << c.cur << " " << c.affordable;
  }
  EXPECT_EQ(Q::Affordable(25, 10), 2);
  EXPECT_EQ(Q::Affordable(25, 0), 25);  // a price of 0: the owned currency itself
}

TEST(InGameShopQuantity, DigitsAppendBackDropsTheLastAndAddsStep) {
  NumberPadValue q = Q::Field();
  q.Digit(0);
  EXPECT_EQ(q.Value(), 0);  // 0 on an empty quantity changes nothing
  q.Digit(1);
  q.Digit(2);
  q.Digit(3);
  EXPECT_EQ(q.Value(), 123);
  q.Back();
  EXPECT_EQ(q.Value(), 12);
  q.Clear();
  q.Back();
  EXPECT_EQ(q.Value(), 0);
  q.Add(100);
  q.Plus();
  EXPECT_EQ(q.Value(), 101);
}

TEST(InGameShopQuantity, BackOnTheLargestQuantityDropsExactlyOneDigit) {
  NumberPadValue q = Q::Field();
  // Eight nines, one below kMax. A detour through float would round this to 100000000, and
  // dropping a digit would then give 10000000.
  q.SetValue(99999999);
  q.Back();
  EXPECT_EQ(q.Value(), 9999999);
}

TEST(InGameShopQuantity, TypingNeverRunsPastTheLargestQuantityEvenWithoutARange) {
  NumberPadValue q = Q::Field();
  Q::SetRange(q, 1, 0, 0, 0);  // a range of 0 .. 0
  for (int i = 0; i < 30; ++i) q.Digit(9);
  EXPECT_EQ(q.Value(), Q::kMax);
  // The value is already at kMax, so a plain 64-bit addition would overflow here.
  q.Add(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(q.Value(), Q::kMax);
  EXPECT_EQ(Q::Total(Q::kMax, std::numeric_limits<std::int64_t>::max()), std::numeric_limits<std::int64_t>::max());
}

TEST(InGameShopQuantity, MinusBelowTheMinimumGivesZeroAndMaxTakesTheRangesTop) {
  NumberPadValue q = Q::Field();
  // Limit 5, none bought, 100 affordable: the range is 1 to 5.
  Q::SetRange(q, 0, 5, 0, 100);
  q.Plus();
  q.Minus();
  // Plus gave 1; one less is below the minimum of 1, which empties the field instead of holding it
  // at 1.
  EXPECT_EQ(q.Value(), 0);
  q.Minus();
  EXPECT_EQ(q.Value(), 0);
  q.Max();
  EXPECT_EQ(q.Value(), 5);
  Q::SetRange(q, 1, 5, 0, 100);
  q.Clear();
  q.Max();  // no top: nothing
  EXPECT_EQ(q.Value(), 0);
}

TEST(InGameShopQuantity, AQuantityOutsideTheLimitOrTheCurrencyIsRefused) {
  NumberPadValue q = Q::Field();
  Q::SetRange(q, 0, 5, 0, Q::Affordable(1000, 10));
  q.Digit(7);
  EXPECT_TRUE(Q::IsOver(q, 1000, 10));  // past the 5 left
  // Max takes 5, the range's top, for a total of 50 out of 1000.
  q.Max();
  EXPECT_FALSE(Q::IsOver(q, 1000, 10));
  EXPECT_TRUE(Q::CanBuy(q, 1000, 10));
  EXPECT_TRUE(Q::IsOver(q, 40, 10));  // inside the limit, past the currency
  Q::SetRange(q, 1, 5, 0, 100);  // locked
  // One unit is affordable, but the locked range tops out at 0.
  q.SetValue(1);
  EXPECT_TRUE(Q::IsOver(q, 1000, 10));
  q.Clear();
  // An empty quantity is not over the range; it fails on the separate test for 0.
  EXPECT_FALSE(Q::CanBuy(q, 1000, 10));
}

}  // namespace
