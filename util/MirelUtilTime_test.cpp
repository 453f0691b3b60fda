#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "services/StringsFace.h"
#include "util/MirelPlayerState.h"
#include "util/MirelUtil.h"
#include "services/testing/RecordingContentRows.h"

namespace {

// A string table with the unit texts, and a system value table.
class Strings : public StringsFace {
 public:
  std::map<std::string, std::string, std::less<>> texts = {
      {"comn_RemainingTime_Week", "{0}w"},       {"comn_RemainingTime_Day", "{0}d"},
      {"comn_RemainingTime_OnlyHour", "{0}h"},   {"comn_RemainingTime_MinuteOnly", "{0}m"},
      {"comn_RemainingTime_Second", "{0}s"},
  };
  std::string Find2(std::string_view key) override {
    auto it = texts.find(key);
    return it == texts.end() ? "W!" + std::string(key) : it->second;
  }
};


class TimeTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    FaceSlot<StringsFace>::Provide(&strings);
    FaceSlot<ContentRowsFace>::Provide(&rows);
    MirelUtil::ResetCaches();
  }
  void TearDown() override {
    FaceSlot<StringsFace>::Provide(nullptr);
    FaceSlot<ContentRowsFace>::Provide(nullptr);
    MirelUtil::ResetCaches();
    DateTime::SetClock(nullptr);
  }
  Strings strings;
  RecordingContentRows rows;
};

TEST_F(TimeTexts, GetTimeStringPicksTheLargestUnit) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  for (Case c : {Case{604800, "1w"}, Case{604799, "6d"}, Case{3659, "1h"}, Case{3660, "1h 1m"}, Case{125, "2m"},
                 Case{-5, "0s"}}) {
    EXPECT_EQ(MirelUtil::GetTimeString(c.seconds), c.text) << c.seconds;
  }
  // The unit texts are cached: a change of language is not seen.
  strings.texts["comn_RemainingTime_Second"] = "{0} sec";
  EXPECT_EQ(MirelUtil::GetTimeString(3), "3s");
}

struct ClockCase {
  double time;
  const char* format;
  const char* text;
  const char* text4;
};

TEST_F(TimeTexts, ConvertTimeTextBands) {
  const ClockCase cases[] = {
      {45, "", "45s", "00:00:45"},
      {45.9, "", "45s", "00:00:45"},
      {125, "", "02:05", "00:02:05"},
      {3723, "", "01:02:03", "01:02:03"},
      {3723, "hh':'mm", "01:02", "01:02:03"},
      {125, "mm", "02", "00:02:05"},
      {86400 + 3599, "", "1d", "1d"},
      {86400 + 3600, "", "2d", "2d"},
      {-5, "", "00s", "00:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MirelUtil::ConvertTimeText(c.time, c.format), c.text) << c.time << " " << c.format;
    EXPECT_EQ(MirelUtil::ConvertTimeText4(c.time), c.text4) << c.time;
  }
}

TEST_F(TimeTexts, ConvertTimeText3CountsTotalHours) {
  EXPECT_EQ(MirelUtil::ConvertTimeText3(0), "00:00:00");
  EXPECT_EQ(MirelUtil::ConvertTimeText3(3723), "01:02:03");
  EXPECT_EQ(MirelUtil::ConvertTimeText3(100 * 3600 + 61), "100:01:01");
  EXPECT_EQ(MirelUtil::ConvertTimeText3(-30), "00:00:00");
}

TEST_F(TimeTexts, ConvertTimeTextHandsOutItsCounts) {
  int day = -1, hour = -1, min = -1, sec = -1;
  EXPECT_EQ(MirelUtil::ConvertTimeText(3723, day, hour, min, sec), "01:02:03");
  EXPECT_EQ(day, 0);
  EXPECT_EQ(hour, 1);
  EXPECT_EQ(min, 62);
  EXPECT_EQ(sec, 3);
  EXPECT_EQ(MirelUtil::ConvertTimeText(25 * 3600, day, hour, min, sec), "2d");
  EXPECT_EQ(day, 2);
  EXPECT_EQ(hour, 25);
  EXPECT_EQ(MirelUtil::ConvertTimeText(48 * 3600, day, hour, min, sec), "2d");
  EXPECT_EQ(day, 2);
}

TEST_F(TimeTexts, ConvertTimeText2Forms) {
  EXPECT_EQ(MirelUtil::ConvertTimeText2(59), "");
  EXPECT_EQ(MirelUtil::ConvertTimeText2(2 * 3600 + 300), "02h 05m ");
  EXPECT_EQ(MirelUtil::ConvertTimeText2(300), "05m ");
  EXPECT_EQ(MirelUtil::ConvertTimeText2(90000), "2d");
}

TEST_F(TimeTexts, ShortScoresAndSplits) {
  struct Case {
    double score;
    const char* text;
  };
  for (Case c : {Case{1234567, "1.234M"}, Case{1500, "1.5K"}, Case{999, "999"}, Case{999.5, "999.5"},
                 Case{2e9, "2B"}, Case{1999, "1.999K"}}) {
    EXPECT_EQ(MirelUtil::GetShortScore(c.score), c.text) << c.score;
  }
  int d, h, m, s;
  MirelUtil::GetDayHourMinuteSecond(90061, d, h, m, s);
  EXPECT_EQ((std::vector<int>{d, h, m, s}), (std::vector<int>{1, 1, 1, 1}));
  MirelUtil::GetHourMinuteSecond(90061, h, m, s);
  EXPECT_EQ(h, 25);
  MirelUtil::GetMinuteSecond(-61, m, s);
  EXPECT_EQ(m, -1);
  EXPECT_EQ(s, -1);
}

TEST_F(TimeTexts, UnixTimes) {
  auto t = *DateTime::FromParts(2001, 9, 9, 1, 46, 40, 0, DateTime::Kind::Utc);
  EXPECT_EQ(MirelUtil::UnixTime(t), 1000000000);
  EXPECT_EQ(MirelUtil::UnixTimestampToDateTime(1000000000.5, DateTime::Kind::Utc).Ticks(), t.Ticks() + 5'000'000);
  EXPECT_DOUBLE_EQ(MirelUtil::DateTimeToUnixTimestamp(t, DateTime::Kind::Utc), 1e9);
  DateTime::SetClock([&] { return t.Ticks(); });
  EXPECT_EQ(MirelUtil::UnixTimeNow(), 1000000000);
  DateTime utc, local;
  MirelUtil::GetUTCTimeToLocalTime(5, 30, utc, local);
  EXPECT_EQ(utc.Format("yyyy-MM-dd HH:mm"), "2001-09-09 05:30");
  EXPECT_EQ(local.ToUniversalTime(), utc);
}

TEST_F(TimeTexts, ParseDateTimeToTimeSpan) {
  auto now = *DateTime::FromParts(2024, 5, 1, 10, 0, 0, 0, DateTime::Kind::Utc);
  DateTime::SetClock([&] { return now.Ticks(); });
  DateTime localNow = DateTime::Now();
  std::string in1h = localNow.AddSeconds(3600).Format("yy-MM-dd HH:mm");
  EXPECT_NEAR(MirelUtil::ParseDateTimeToTimeSpan(in1h).TotalSeconds(), 3600, 60);
  std::vector<std::string> logs;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view, std::string_view t) { logs.emplace_back(t); });
  EXPECT_EQ(MirelUtil::ParseDateTimeToTimeSpan("24-05-01").Ticks(), localNow.TimeOfDay().Ticks());
  EXPECT_EQ(MirelUtil::ParseDateTimeToTimeSpan("24-02-30 10:00").Ticks(), localNow.TimeOfDay().Ticks());
  engine::Log::SetSink(nullptr);
  EXPECT_EQ(logs.size(), 2u);
}

TEST_F(TimeTexts, DailyResetStamps) {
  engine::Prefs::Instance().Load(engine::Paths::TempDir() / "stamps.json");
  MirelPlayerState::SetInstanceId(77);
  rows.valueStrings["totalResetTime"] = "04:00";
  auto day = *DateTime::FromParts(2024, 5, 1, 10, 0, 0, 0, DateTime::Kind::Utc);
  std::int64_t now = day.Ticks();
  DateTime::SetClock([&] { return now; });
  EXPECT_TRUE(MirelUtil::CheckDateChangeBySystemResetTime("EventWebView"));
  MirelUtil::WriteTimeStampBySystemResetTime("EventWebView");
  EXPECT_TRUE(engine::Prefs::Instance().HasKey("TSSRT_EventWebView_77"));
  EXPECT_EQ(engine::Prefs::Instance().GetInt("TSSRT_EventWebView_77"),
            MirelUtil::UnixTime(*DateTime::FromParts(2024, 5, 1, 4, 0, 0, 0, DateTime::Kind::Utc)));
  EXPECT_FALSE(MirelUtil::CheckDateChangeBySystemResetTime("EventWebView"));
  now = DateTime::FromParts(2024, 5, 2, 4, 0, 0, 0, DateTime::Kind::Utc)->Ticks();
  EXPECT_TRUE(MirelUtil::CheckDateChangeBySystemResetTime("EventWebView"));
  MirelUtil::DeleteTimeStampBySystemResetTime("EventWebView");
  EXPECT_FALSE(engine::Prefs::Instance().HasKey("TSSRT_EventWebView_77"));
  rows.valueStrings["totalResetTime"] = "not a span";
  MirelUtil::WriteTimeStampBySystemResetTime("x");  // midnight UTC of the day
  EXPECT_EQ(engine::Prefs::Instance().GetInt("TSSRT_x_77"),
            MirelUtil::UnixTime(*DateTime::FromParts(2024, 5, 2, 0, 0, 0, 0, DateTime::Kind::Utc)));
  MirelPlayerState::SetInstanceId(-1);
}

}  // namespace
