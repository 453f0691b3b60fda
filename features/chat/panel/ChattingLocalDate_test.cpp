/*
 * Checks the separator rule on a table of stamp pairs, in a time zone set for the test and put
 * back after it, so that the machine's own zone has no effect.
 */
#include "features/chat/panel/ChattingLocalDate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ctime>
#include <string>

namespace {

// The rule in a fixed time zone, nine hours east of UTC.
class ChattingLocalDateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // Copied, because setenv() may invalidate the pointer from getenv(); an empty optional means
    // the variable was not set.
    saved_ = tz ? std::optional<std::string>(tz) : std::nullopt;
    // POSIX zones count west as positive, so "UTC-9" lies nine hours east.
    setenv("TZ", "UTC-9", 1);
    tzset();
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  std::optional<std::string> saved_;
};

TEST_F(ChattingLocalDateTest, SeparatesLinesOfDifferentLocalDays) {
  constexpr std::int64_t kDay = 86400;
  // That is 1695600, or 15:00 UTC on day 19. An hour to either side stays within one UTC day but
  // changes the local one.
  constexpr std::int64_t kLocalMidnight = 20 * kDay - 9 * 3600;  // 00:00 local on day 20
  struct Case {
    const char* what;
    std::int64_t prev, current;
    bool changed;
  };
  for (const Case& c : {
           Case{"same local day", kLocalMidnight + 60, kLocalMidnight + 3600, false},
           Case{"across local midnight", kLocalMidnight - 60, kLocalMidnight + 60, true},
           Case{"same UTC day, other local day", kLocalMidnight - 3600, kLocalMidnight + 3600, true},
           Case{"an earlier stamp", kLocalMidnight + kDay, kLocalMidnight, false},
           Case{"equal stamps", kLocalMidnight, kLocalMidnight, false},
           Case{"no stamp", kLocalMidnight, 0, false},
           Case{"no earlier stamp", 0, kLocalMidnight, true},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ChattingLocalDate::CheckLocalDateChanged(c.prev, c.current), c.changed);
  }
}

}  // namespace
