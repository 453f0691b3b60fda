// MirelUtil: time, date and number texts, unix time, daily reset stamps.
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "services/StringsFace.h"
#include "util/MirelPlayerState.h"
#include "util/MirelUtil.h"
#include "services/ContentRowsFace.h"

namespace {

// The unit texts of GetTimeString, looked up once while empty and then kept.
std::map<std::string, std::string, std::less<>>& Units() {
  static std::map<std::string, std::string, std::less<>> units;
  return units;
}
std::string CachedUnit(std::string_view key) {
  std::string& text = Units()[std::string(key)];
  if (text.empty()) text = StringsFace::Text(key);
  return text;
}

std::string StampKey(std::string_view id) {
  std::string& sb = MirelUtil::_SB();
  sb.append(CompositeFormat::Format("TSSRT_{0}_{1}", {std::string(id), MirelPlayerState::instanceId()}));
  return sb;
}

}  // namespace

void MirelUtil::ResetTimeCaches() { Units().clear(); }

std::string MirelUtil::GetTimeString(std::int64_t count) {
  CountdownText::UnitStyle style;
  style.weeks = true;
  style.seconds = true;
  style.afterHours = " ";
  style.text = &CachedUnit;
  return CountdownText::Format(count, style);
}

std::string MirelUtil::ConvertTimeText(double time, std::string_view format) {
  CountdownText::Style style = CountdownText::kRemaining;
  style.pattern = format;
  return CountdownText::Format(time, style);
}

std::string MirelUtil::ConvertTimeText(double time, int& day, int& hour, int& min, int& sec) {
  const std::int64_t t = static_cast<std::int64_t>(std::trunc(time));
  min = static_cast<int>(t / 60);
  hour = static_cast<int>(t / 3600);
  sec = static_cast<int>(t % 60);
  day = hour >= 24 ? hour / 24 + (hour % 24 > 0 ? 1 : 0) : 0;
  return ConvertTimeText(time);
}

std::string MirelUtil::ConvertTimeText3(std::int64_t secondCount) {
  return CountdownText::Format(static_cast<double>(secondCount), CountdownText::kHours);
}

std::string MirelUtil::ConvertTimeText4(double time) {
  return CountdownText::Format(time, CountdownText::kDaysOrHours);
}

std::string MirelUtil::ConvertTimeText2(double time) {
  return CountdownText::Format(time, CountdownText::kMarkedHoursMinutes);
}

std::string MirelUtil::GetShortScore(double score) {
  const char* unit = nullptr;
  double value = score;
  if (score >= 1e9) {
    unit = "{0}B";
    value = score / 1e9;
  } else if (score >= 1e6) {
    unit = "{0}M";
    value = score / 1e6;
  } else if (score >= 1e3) {
    unit = "{0}K";
    value = score / 1e3;
  }
  std::string& sb = _SB();
  if (!unit) {
    sb.append(CompositeFormat::Format("{0}", {score}));
    return sb;
  }
  value = std::trunc(value * 1000.0) * 0.001;  // cut, not rounded, to three decimals
  sb.append(CompositeFormat::Format(unit, {value}));
  return sb;
}

void MirelUtil::GetDayHourMinuteSecond(double time, int& day, int& hour, int& minute, int& second) {
  day = static_cast<int>(time / 86400);
  hour = static_cast<int>(std::fmod(time, 86400) / 3600);
  minute = static_cast<int>(std::fmod(time, 3600) / 60);
  second = static_cast<int>(std::fmod(time, 60));
}

void MirelUtil::GetHourMinuteSecond(double time, int& hour, int& minute, int& second) {
  hour = static_cast<int>(time / 3600);
  minute = static_cast<int>(std::fmod(time, 3600) / 60);
  second = static_cast<int>(std::fmod(time, 60));
}

void MirelUtil::GetMinuteSecond(double time, int& minute, int& second) {
  minute = static_cast<int>(std::fmod(time, 3600) / 60);
  second = static_cast<int>(std::fmod(time, 60));
}

std::int64_t MirelUtil::UnixTimeNow() { return UnixTime(DateTime::UtcNow()); }

std::int64_t MirelUtil::UnixTime(const DateTime& dateTime) {
  return (dateTime - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

DateTime MirelUtil::UnixTimestampToDateTime(double unixTime, DateTime::Kind timeKind) {
  return DateTime::UnixEpoch(timeKind).AddSeconds(unixTime);
}

double MirelUtil::DateTimeToUnixTimestamp(const DateTime& dateTime, DateTime::Kind timeKind) {
  return (dateTime.ToUniversalTime() - DateTime::UnixEpoch(timeKind)).TotalSeconds();
}

void MirelUtil::GetUTCTimeToLocalTime(int utcHour, int utcMinute, DateTime& utcTime, DateTime& localTime) {
  DateTime today = DateTime::UtcNow().Date();
  utcTime = DateTime(today.Ticks() + utcHour * TimeSpan::TicksPerHour + utcMinute * TimeSpan::TicksPerMinute,
                     DateTime::Kind::Utc);
  localTime = utcTime.ToLocalTime();
}

std::string MirelUtil::ConvertUnixTimestampToLocalDate(std::int64_t unixTimestamp, std::string_view format) {
  return DateTime::UnixEpoch().AddSeconds(static_cast<double>(unixTimestamp)).ToLocalTime().Format(format);
}

TimeSpan MirelUtil::ParseDateTimeToTimeSpan(std::string_view time) {
  auto fail = [](std::string_view why) {
    engine::Log::Error("MirelUtil", "ParseDateTimeToTimeSpan: {}", why);
    return DateTime::Now().TimeOfDay();
  };
  auto number = [](std::string_view s, int& out) {
    if (s.empty() || s.size() > 4) return false;
    out = 0;
    for (char c : s) {
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    return true;
  };
  std::size_t space = time.find(' ');
  if (space == std::string_view::npos) return fail("no time of day in \"" + std::string(time) + "\"");
  std::string_view date = time.substr(0, space);
  std::string_view clock = time.substr(space + 1);
  std::size_t d1 = date.find('-'), d2 = date.find('-', d1 == std::string_view::npos ? 0 : d1 + 1);
  std::size_t c1 = clock.find(':');
  if (d1 == std::string_view::npos || d2 == std::string_view::npos || c1 == std::string_view::npos)
    return fail("not yy-MM-dd HH:mm: \"" + std::string(time) + "\"");
  int y = 0, mo = 0, d = 0, h = 0, mi = 0;
  std::string_view minuteText = clock.substr(c1 + 1);
  minuteText = minuteText.substr(0, minuteText.find_first_of(" :"));
  if (!number(date.substr(0, d1), y) || !number(date.substr(d1 + 1, d2 - d1 - 1), mo) ||
      !number(date.substr(d2 + 1), d) || !number(clock.substr(0, c1), h) || !number(minuteText, mi))
    return fail("a field is not a number: \"" + std::string(time) + "\"");
  auto moment = DateTime::FromParts(y + 2000, mo, d, h, mi, 0, 0, DateTime::Kind::Local);
  if (!moment) return fail("impossible date: \"" + std::string(time) + "\"");
  return *moment - DateTime::Now();
}

void MirelUtil::WriteTimeStampBySystemResetTime(std::string_view id) {
  std::string key = StampKey(id);
  DateTime stamp = DateTime::UtcNow().Date();
  if (auto reset = TimeSpan::Parse(ContentRowsFace::Get().GetValueStringByKeystring("totalResetTime"))) stamp = stamp.Add(*reset);
  engine::Prefs::Instance().SetInt(key, static_cast<int>(UnixTime(stamp)));
}

void MirelUtil::DeleteTimeStampBySystemResetTime(std::string_view stampID) {
  std::string key = StampKey(stampID);
  if (engine::Prefs::Instance().HasKey(key)) engine::Prefs::Instance().DeleteKey(key);
}

bool MirelUtil::CheckDateChangeBySystemResetTime(std::string_view stampID) {
  std::string key = StampKey(stampID);
  engine::Prefs& prefs = engine::Prefs::Instance();
  if (!prefs.HasKey(key)) return true;
  DateTime stored = UnixTimestampToDateTime(prefs.GetInt(key), DateTime::Kind::Utc);
  return (DateTime::UtcNow() - stored).TotalDays() >= 1.0;
}

engine::Routine MirelUtil::WaitFewSecond(float duration, std::function<void()> endCallback) {
  co_await engine::RealSeconds(duration);
  if (endCallback) endCallback();
}
