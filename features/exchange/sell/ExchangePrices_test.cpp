// The exchange's each price and the seller's payout.
#include "features/exchange/sell/ExchangePrices.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ExchangePrices, EachPricesFollowTheRoundingAndTheFloor) {
  struct Case {
    std::int64_t price, count;
    const char* text;
  };
  // 2 / 3 rounds up to 0.67, while 1 / 1000 would round to nothing and shows the floor of 0.01
  // instead.
  const Case cases[] = {{2, 3, "0.67"}, {1, 1000, "0.01"}, {100, 4, "25"}, {100, 7, "14.29"}, {5, 1, "5"},
                        {1234567, 1, "1,234,567"}};
  for (const Case& c : cases) EXPECT_EQ(ExchangePrices::EachPriceText(c.price, c.count), c.text) << c.price << "/" << c.count;
  // 900 for 2 is 450 each, above the limit of 100, so the limit is shown.
  EXPECT_EQ(ExchangePrices::EachPriceText(900, 2, 100), "100");
}

TEST(ExchangePrices, ThePayoutPaysAtLeastOneInCommissionAndKeepsLargePricesWhole) {
  // The float 0.05f is slightly above 0.05. Rounding it to 5000 hundred-thousandths keeps the fee
  // at 5, where a plain ceiling would give 6.
  EXPECT_EQ(ExchangePrices::SettlementPrice(100, 0.05f), 95);
  EXPECT_EQ(ExchangePrices::SettlementPrice(10, 0.05f), 9);
  EXPECT_EQ(ExchangePrices::SettlementPrice(1, 0.05f), 0);
  EXPECT_EQ(ExchangePrices::SettlementPrice(0, 0.05f), 0);
  EXPECT_EQ(ExchangePrices::SettlementPrice(50, 0.0f), 49);
  // Above 2^24 single precision would lose the last digits.
  EXPECT_EQ(ExchangePrices::SettlementPrice(100000001, 0.05f), 95000000);
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  // This price times 5000 doesn't fit in 64 bits, so it exercises the wide multiplication.
  EXPECT_GT(ExchangePrices::SettlementPrice(kMost, 0.05f), 0);
}

}  // namespace
