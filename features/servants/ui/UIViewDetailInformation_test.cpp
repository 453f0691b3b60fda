// The food level-up's count cap: enough food to reach the player's level,
// a partial last food included, never more than held, none when nothing
// is needed.
#include "features/servants/ui/UIViewDetailInformation.h"

#include <gtest/gtest.h>

namespace {

TEST(UIViewDetailInformationTest, TheFoodCapStopsAtWhatReachesThePlayersLevel) {
  struct Case {
    std::int64_t need, current, foodExp, owned, cap;
  };
  const Case cases[] = {
      {1000, 250, 300, 3, 3},  // 750 needs three foods
      {1000, 250, 300, 2, 2},  // only two held
      {1000, 100, 300, 9, 3},  // 900 is exactly three: no fourth food
      {1000, 1000, 300, 9, 0},  // nothing needed
      {500, 900, 300, 9, 0},   // past the need: none, never a negative count
      {1000, 0, 0, 9, 0},      // a food without experience
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UIViewDetailInformation::FoodCap(c.need, c.current, c.foodExp, c.owned), c.cap)
        << c.need << " " << c.current << " " << c.foodExp << " " << c.owned;
  }
}

}  // namespace
