// The stamps' experience table: how many food pieces still help, and the
// level and experience a feeding leads to.
#include "features/collections/stamp/StampExpTable.h"

#include <gtest/gtest.h>

namespace {

// Five entries make level 5 the top. The last need differs from the others, so a wrong index shows
// in the sums.
const StampExpTable kTable({100, 100, 100, 100, 200});

TEST(StampExpTableTest, UsefulPiecesCoverTheRestOfTheTableWithOneForTheRemainder) {
  struct Case {
    const char* what;
    int level;
    std::int64_t exp;
    std::int64_t food;
    std::int64_t useful;
  };
  const Case cases[] = {
      {"250 to the top at 30 each: 8 whole and 1 for the last 10", 3, 50, 30, 9},
      {"an exact multiple needs no extra piece", 3, 0, 100, 3},
      {"a food without experience may still be fed once", 3, 50, 0, 1},
      {"nothing helps at the top", 5, 0, 30, 0},
      {"nor past it", 7, 0, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(kTable.UsefulCount(c.level, c.exp, c.food), c.useful);
  }
}

TEST(StampExpTableTest, FeedingRaisesLevelsAndStopsAtTheTop) {
  // 50 + 50 meets the need of 100 exactly, so the level rises with nothing left over.
  const auto exact = kTable.After(3, 50, 50);
  EXPECT_EQ(exact.level, 4) << "exactly enough for one level";
  EXPECT_EQ(exact.exp, 0);
  const auto within = kTable.After(3, 50, 20);
  EXPECT_EQ(within.level, 3);
  EXPECT_EQ(within.exp, 70);
  const auto top = kTable.After(3, 50, 10000);
  EXPECT_EQ(top.level, 5);
  EXPECT_EQ(top.exp, 0);
  EXPECT_TRUE(kTable.IsMax(top.level));
  // Level 8 is returned as it came, not lowered to 5, while its experience is cleared.
  const auto past = kTable.After(8, 10, 50);
  EXPECT_EQ(past.level, 8) << "a level past the table counts as the top";
  EXPECT_EQ(past.exp, 0);
  EXPECT_TRUE(kTable.IsMax(8));
}

}  // namespace
