/*
 * Checks date and time-span values against worked numbers: dates built from parts, format
 * patterns, parsed texts and the replaceable clock. The cases stand alone except for the clock,
 * which is shared static state. The case that replaces it must therefore restore the system clock
 * before it ends.
 */
#include <gtest/gtest.h>

#include "util/DateTime.h"
#include "util/TimeSpan.h"

namespace {

TEST(DateTime, PartsFormatAndUnixEpoch) {
  auto t = DateTime::FromParts(2024, 2, 29, 13, 5, 9, 250, DateTime::Kind::Local);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Year(), 2024);
  EXPECT_EQ(t->Month(), 2);
  EXPECT_EQ(t->Day(), 29);
  EXPECT_EQ(t->Format("yyyy-MMdd-HH"), "2024-0229-13");
  EXPECT_EQ(t->Format("HH:mm:ss.ffff"), "13:05:09.2500");
  EXPECT_EQ(t->Format("yy-M-d h tt"), "24-2-29 1 PM");
  // 2023 is no leap year, so February 29 gives nothing, while the same day of 2024 above is
  // accepted.
  EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(2023, 13, 1));
  EXPECT_EQ(DateTime::UnixEpoch().Format("yyyy-MM-dd HH:mm"), "1970-01-01 00:00");
  EXPECT_EQ((*DateTime::FromParts(1970, 1, 2, 0, 0, 0, 0, DateTime::Kind::Utc) - DateTime::UnixEpoch()).TotalSeconds(),
            86400.0);
}

TEST(DateTime, ClockCanBeReplacedAndLocalRoundTrips) {
  auto fixed = *DateTime::FromParts(2030, 6, 1, 12, 0, 0, 0, DateTime::Kind::Utc);
  // The clock holds `fixed` by reference, so it must be removed again before this case returns.
  DateTime::SetClock([&] { return fixed.Ticks(); });
  EXPECT_EQ(DateTime::UtcNow(), fixed);
  EXPECT_EQ(DateTime::Now().ToUniversalTime(), fixed);
  DateTime::SetClock(nullptr);
  EXPECT_GT(DateTime::UtcNow().Year(), 2020);
}

TEST(TimeSpan, FormatsCustomPatterns) {
  TimeSpan s = TimeSpan::FromSeconds(90061.5);  // 1 d 1 h 1 min 1.5 s
  EXPECT_EQ(*s.Format("hh':'mm':'ss"), "01:01:01");
  EXPECT_EQ(*s.Format("mm\\:ss"), "01:01");
  EXPECT_EQ(*s.Format("d"), "1");
  EXPECT_EQ(s.Format("ss\\.ff").value_or("?"), "01.50");
  EXPECT_FALSE(s.Format("hh:mm"));  // an unquoted colon is refused
  // Parts are cut, not rounded: 59.9 seconds shows 59.
  EXPECT_EQ(*TimeSpan::FromSeconds(59.9).Format("ss"), "59");
}

TEST(TimeSpan, ParsesTheUsualForms) {
  struct Case {
    const char* text;
    double seconds;
  };
  // A lone number counts days, and "1.02:00" is one day plus two hours, 26 hours. Four fields
  // start with days: 86400 + 7200 + 180 + 4 = 93784.
  for (Case c : {Case{"04:00", 4 * 3600}, Case{"04:30:15", 4 * 3600 + 30 * 60 + 15}, Case{"1.02:00", 26 * 3600},
                 Case{"2", 2 * 86400}, Case{"-01:00", -3600}, Case{"1:02:03:04", 93784},
                 Case{" 00:00:01.5 ", 1.5}}) {
    auto s = TimeSpan::Parse(c.text);
    ASSERT_TRUE(s) << c.text;
    EXPECT_DOUBLE_EQ(s->TotalSeconds(), c.seconds) << c.text;
  }
  for (const char* bad : {"", "x", "25:00", "10:60", "1:", "1::2", "a:b"}) EXPECT_FALSE(TimeSpan::Parse(bad)) << bad;
}

}  // namespace
