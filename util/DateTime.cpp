#include "util/DateTime.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include <fmt/format.h>

namespace {

constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

std::mutex g_clockMutex;
std::function<std::int64_t()> g_clock;

std::int64_t SystemUtcTicks() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Offset of local time from UTC at the UTC moment, in seconds.
std::int64_t LocalOffsetAtUtc(std::int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<std::int64_t>(timegm(&local)) - unixSeconds;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, Kind kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  int dim = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  if (day > dim || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999)
    return std::nullopt;
  std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  std::int64_t ticks = kUnixEpochTicks + days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                       minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                       millisecond * TimeSpan::TicksPerMillisecond;
  return DateTime(ticks, kind);
}

DateTime DateTime::UnixEpoch(Kind kind) { return DateTime(kUnixEpochTicks, kind); }

DateTime DateTime::UtcNow() {
  std::function<std::int64_t()> clock;
  {
    std::lock_guard<std::mutex> lock(g_clockMutex);
    clock = g_clock;
  }
  return DateTime(clock ? clock() : SystemUtcTicks(), Kind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

void DateTime::SetClock(std::function<std::int64_t()> utcTicks) {
  std::lock_guard<std::mutex> lock(g_clockMutex);
  g_clock = std::move(utcTicks);
}

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ticks_ - kUnixEpochTicks, TimeSpan::TicksPerDay), y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ticks_ - kUnixEpochTicks, TimeSpan::TicksPerDay), y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(FloorDiv(ticks_ - kUnixEpochTicks, TimeSpan::TicksPerDay), y, m, d);
  return d;
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == Kind::Utc) return *this;
  // The offset at the local reading taken as UTC, refined once so that the
  // result is right also next to a daylight-saving change.
  std::int64_t localSeconds = FloorDiv(ticks_ - kUnixEpochTicks, TimeSpan::TicksPerSecond);
  std::int64_t offset = LocalOffsetAtUtc(localSeconds);
  offset = LocalOffsetAtUtc(localSeconds - offset);
  return DateTime(ticks_ - offset * TimeSpan::TicksPerSecond, Kind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == Kind::Local) return *this;
  DateTime utc = kind_ == Kind::Utc ? *this : ToUniversalTime();
  std::int64_t seconds = FloorDiv(utc.ticks_ - kUnixEpochTicks, TimeSpan::TicksPerSecond);
  std::int64_t ticks = utc.ticks_ + LocalOffsetAtUtc(seconds) * TimeSpan::TicksPerSecond;
  if (ticks < 0) ticks = 0;
  if (ticks > kMaxTicks) ticks = kMaxTicks;
  return DateTime(ticks, Kind::Local);
}

std::string DateTime::Format(std::string_view p) const {
  int y, mo, d;
  CivilFromDays(FloorDiv(ticks_ - kUnixEpochTicks, TimeSpan::TicksPerDay), y, mo, d);
  std::string out;
  for (std::size_t i = 0; i < p.size();) {
    char c = p[i];
    std::size_t j = i;
    while (j < p.size() && p[j] == c) ++j;
    int n = static_cast<int>(j - i);
    auto num = [&](std::int64_t v, int width) { out += fmt::format("{:0{}}", v, width); };
    switch (c) {
      case 'y':
        if (n <= 2) num(y % 100, n);
        else num(y, n);
        break;
      case 'M': num(mo, n > 2 ? 2 : n); break;
      case 'd': num(d, n > 2 ? 2 : n); break;
      case 'H': num(Hour(), n > 2 ? 2 : n); break;
      case 'h': num(Hour() % 12 == 0 ? 12 : Hour() % 12, n > 2 ? 2 : n); break;
      case 'm': num(Minute(), n > 2 ? 2 : n); break;
      case 's': num(Second(), n > 2 ? 2 : n); break;
      case 'f': {
        int width = n > 7 ? 7 : n;
        std::int64_t frac = ticks_ % TimeSpan::TicksPerSecond;
        for (int k = 7; k > width; --k) frac /= 10;
        num(frac, width);
        break;
      }
      case 't': out += Hour() < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM"); break;
      case '\'':
      case '"': {
        std::size_t end = p.find(c, i + 1);
        if (end == std::string_view::npos) end = p.size();
        out.append(p.substr(i + 1, end - i - 1));
        i = end + 1;
        continue;
      }
      case '\\':
        if (i + 1 < p.size()) out += p[i + 1];
        i += 2;
        continue;
      default:
        out.append(static_cast<std::size_t>(n), c);
        break;
    }
    i = j;
  }
  return out;
}
