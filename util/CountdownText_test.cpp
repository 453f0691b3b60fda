#include "util/CountdownText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/StringsFace.h"
#include "services/testing/RecordingStrings.h"

namespace {

using Style = CountdownText::Style;
using Days = CountdownText::Days;

class CountdownTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    strings.texts = {{"comn_RemainingTime_Week", "{0}w"},
                     {"comn_RemainingTime_Day", "{0}d"},
                     {"comn_RemainingTime_OnlyHour", "{0}h"},
                     {"comn_RemainingTime_MinuteOnly", "{0}m"},
                     {"comn_RemainingTime_Second", "{0}s"},
                     {"comn_RemainingTime_Day_delete", "{0}d left"},
                     {"comn_RemainingTime_HourMinute_delete", "{0}h{1}m left"},
                     {"comn_RemainingTime_MinuteOnly_delete", "{0}m left"},
                     {"comn_RemainingTime_Second_delete", "{0}s left"}};
    FaceSlot<StringsFace>::Provide(&strings);
  }
  void TearDown() override { FaceSlot<StringsFace>::Provide(nullptr); }

  RecordingStrings strings;
};

Style Unpadded() {
  Style style = CountdownText::kMinutesOrHours;
  style.padHours = false;
  return style;
}

Style MinutesInTheHour() {
  Style style = CountdownText::kMinutes;
  style.wrap = true;
  return style;
}

TEST_F(CountdownTextTest, EachStyleWritesItsForm) {
  struct Case {
    const char* name;
    Style style;
    double seconds;
    const char* text;
  };
  const Style prefix{Days::Prefix, 3, 3};
  const Case cases[] = {
      {"remaining", CountdownText::kRemaining, 90061, "2d"},
      {"remaining", CountdownText::kRemaining, 86400, "1d"},
      {"remaining", CountdownText::kRemaining, 90000, "2d"},
      {"remaining", CountdownText::kRemaining, 86399, "23:59:59"},
      {"remaining", CountdownText::kRemaining, 61, "01:01"},
      {"remaining", CountdownText::kRemaining, 125, "02:05"},
      {"remaining", CountdownText::kRemaining, 59.9, "59s"},
      {"remaining", CountdownText::kRemaining, 5, "05s"},
      {"remaining", CountdownText::kRemaining, -3, "00s"},
      {"remaining hours", CountdownText::kRemainingHours, 3725, "01:02:05"},
      {"remaining hours", CountdownText::kRemainingHours, 65, "00:01:05"},
      {"remaining hours", CountdownText::kRemainingHours, 5, "00:00:05s"},
      {"remaining hours", CountdownText::kRemainingHours, 172800, "2d"},
      {"days or hours", CountdownText::kDaysOrHours, 59, "00:00:59"},
      {"days or hours", CountdownText::kDaysOrHours, 90000, "2d"},
      {"days or clock", CountdownText::kDaysOrClock, 59, "00:59"},
      {"days or clock", CountdownText::kDaysOrClock, 3725, "01:02:05"},
      {"days or clock", CountdownText::kDaysOrClock, 86400, "1d"},
      {"minutes or hours", CountdownText::kMinutesOrHours, 3599, "59:59"},
      {"minutes or hours", CountdownText::kMinutesOrHours, 90061, "25:01:01"},
      {"minutes or hours", CountdownText::kMinutesOrHours, -10, "00:00"},
      {"unpadded hours", Unpadded(), 3725, "1:02:05"},
      {"unpadded hours", Unpadded(), 125, "02:05"},
      {"hours", CountdownText::kHours, 100000, "27:46:40"},
      {"hours", CountdownText::kHours, -1, "00:00:00"},
      {"time of day", CountdownText::kTimeOfDay, 90061, "01:01:01"},
      {"minutes", CountdownText::kMinutes, 4500, "75:00"},
      {"minutes in the hour", MinutesInTheHour(), 4500, "15:00"},
      {"day prefix", prefix, 3725, "01:02:05"},
      {"day prefix", prefix, 90061, "01D 01:01:01"},
      {"pattern", Style{Days::Text, 1, 3, false, true, true, "mm"}, 3725, "02"},
      {"marked", CountdownText::kMarkedHoursMinutes, 2 * 3600 + 300, "02h 05m "},
      {"marked", CountdownText::kMarkedHoursMinutes, 3600, "01h 00m "},
      {"marked", CountdownText::kMarkedHoursMinutes, 300, "05m "},
      {"marked", CountdownText::kMarkedHoursMinutes, 60, "01m "},
      {"marked", CountdownText::kMarkedHoursMinutes, 59.9, ""},
      {"marked", CountdownText::kMarkedHoursMinutes, 86399, "23h 59m "},
      {"marked", CountdownText::kMarkedHoursMinutes, 90000, "2d"},
      {"tenths", CountdownText::kTenthsOfSeconds, 12.5, "12.5s"},
      {"tenths", CountdownText::kTenthsOfSeconds, 3, "3.0s"},
      {"tenths", CountdownText::kTenthsOfSeconds, 75.46, "75.5s"},
      {"tenths", CountdownText::kTenthsOfSeconds, -2, "0.0s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountdownText::Format(c.seconds, c.style), c.text) << c.name << " " << c.seconds;
  }
}

TEST_F(CountdownTextTest, EachUnitStyleWritesItsForm) {
  using Units = CountdownText::UnitStyle;
  Units plain;
  Units longest;
  longest.weeks = longest.seconds = true;
  longest.afterHours = " ";
  Units post;
  post.atLeastOneMinute = true;
  post.afterDays = " : ";
  Units deletion;
  deletion.seconds = deletion.hourMinuteText = true;
  deletion.keySuffix = "_delete";
  Units hour;
  hour.withinTheHour = true;
  Units minute;
  minute.atLeastOneMinute = true;
  struct Case {
    const char* name;
    Units style;
    double seconds;
    const char* text;
  };
  const Case cases[] = {
      {"plain", plain, 2 * 86400 + 5, "2d"},
      {"plain", plain, 7200, "2h"},
      {"plain", plain, 90, "1m"},
      {"plain", plain, 30, "1m"},
      {"plain", plain, 0, "0m"},
      {"longest", longest, 604800, "1w"},
      {"longest", longest, 604799, "6d"},
      {"longest", longest, 3659, "1h"},
      {"longest", longest, 3660, "1h 1m"},
      {"longest", longest, 125, "2m"},
      {"longest", longest, -5, "0s"},
      {"post", post, 2 * 86400 + 3 * 3600, "2d : 3h"},
      {"post", post, 86400, "1d : 0h"},
      {"post", post, 0, "1m"},
      {"deletion", deletion, 90061, "1d left"},
      {"deletion", deletion, 3660, "1h1m left"},
      {"deletion", deletion, 59, "59s left"},
      {"within the hour", hour, 125, "2m"},
      {"within the hour", hour, 4500, "15m"},
      {"within the hour", hour, 60.5, "1m"},
      {"within the hour", hour, 60, "0s"},
      {"within the hour", hour, 59.5, "59s"},
      {"within the hour", hour, 1, "1s"},
      {"within the hour", hour, 0.5, ""},
      {"within the hour", hour, -3, ""},
      {"at least a minute", minute, 0.5, "1m"},
      {"at least a minute", minute, 30, "1m"},
      {"at least a minute", minute, 3599, "59m"},
      {"at least a minute", minute, 7200, "2h"},
      {"at least a minute", minute, 86400, "1d"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountdownText::Format(c.seconds, c.style), c.text) << c.name << " " << c.seconds;
  }
}

TEST_F(CountdownTextTest, AUnitStyleMayTakeItsTextsElsewhere) {
  CountdownText::UnitStyle style;
  style.text = [](std::string_view key) { return std::string(key) + "={0}"; };
  EXPECT_EQ(CountdownText::Format(7200, style), "comn_RemainingTime_OnlyHour=2");
  const std::string mark = "~";
  style.text = [&mark](std::string_view key) { return mark + std::string(key) + "={0}"; };
  EXPECT_EQ(CountdownText::Format(60, style), "~comn_RemainingTime_MinuteOnly=1");
}

TEST_F(CountdownTextTest, AnInvalidPatternIsLoggedAndTheFieldsAreWritten) {
  std::vector<std::string> logs;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view, std::string_view t) { logs.emplace_back(t); });
  Style style = CountdownText::kRemaining;
  style.pattern = "hh:mm";
  EXPECT_EQ(CountdownText::Format(3725, style), "01:02:05");
  engine::Log::SetSink(nullptr);
  EXPECT_EQ(logs.size(), 1u);
}

TEST_F(CountdownTextTest, ASpanSplitsIntoItsFields) {
  struct Case {
    double seconds;
    CountdownText::Span span;
  };
  const Case cases[] = {
      {-5, {0, 0, 0, 0, 0, 0, 0}},
      {59.9, {59, 0, 0, 0, 59, 0, 0}},
      {3725, {3725, 0, 1, 2, 5, 1, 62}},
      {2 * 86400 + 3 * 3600 + 4 * 60 + 5, {183845, 2, 3, 4, 5, 51, 3064}},
  };
  for (const Case& c : cases) {
    const CountdownText::Span span = CountdownText::Split(c.seconds);
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(span.total, c.span.total);
    EXPECT_EQ(span.days, c.span.days);
    EXPECT_EQ(span.hours, c.span.hours);
    EXPECT_EQ(span.minutes, c.span.minutes);
    EXPECT_EQ(span.seconds, c.span.seconds);
    EXPECT_EQ(span.totalHours, c.span.totalHours);
    EXPECT_EQ(span.totalMinutes, c.span.totalMinutes);
  }
}

}  // namespace
