// The private shops' commission: the cut rate and the proceeds.
#include "features/exchange/shop/ShopCommission.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ShopCommission, TheRateIsCutToFiveDecimalsAndTheFeeTruncated) {
  // The product is about 4999.99, which is cut to 4999 and not rounded up to 5000.
  EXPECT_DOUBLE_EQ(ShopCommission::CutRate(0.0499999f), 0.04999);
  EXPECT_DOUBLE_EQ(ShopCommission::CutRate(0.05f), 0.05);
  const double rate = ShopCommission::CutRate(0.05f);
  EXPECT_EQ(ShopCommission::Gross(333, 3), 999);
  EXPECT_EQ(ShopCommission::Proceeds(333, 3, rate), 950);  // 49.95 truncated to 49
  EXPECT_EQ(ShopCommission::Proceeds(0, 3, rate), 0);
}

TEST(ShopCommission, HugeSalesNeitherRunOverNorGoBelowZero) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  // Doubling the largest int64 has no int64 result, so the total stays at the limit.
  EXPECT_EQ(ShopCommission::Gross(kMost, 2), kMost);
  EXPECT_GT(ShopCommission::Proceeds(kMost, 2, 0.05), 0);
  // Fee caps the rate at 1.0, so the fee is the whole 100 and nothing remains.
  EXPECT_EQ(ShopCommission::Proceeds(100, 1, 2.0), 0);
}

}  // namespace
