#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "util/TimeSpan.h"

// A moment as 100-nanosecond ticks since 0001-01-01 00:00 plus a kind (UTC,
// local or unspecified), in the proleptic Gregorian calendar.
class DateTime {
 public:
  enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

  constexpr DateTime() = default;
  constexpr DateTime(std::int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}

  // Nothing for an impossible date or time.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0, Kind kind = Kind::Unspecified);
  // 1970-01-01 00:00 of `kind` plus the seconds.
  static DateTime UnixEpoch(Kind kind = Kind::Utc);

  static DateTime UtcNow();
  static DateTime Now();
  // Tests replace the system clock with their own (UTC ticks); an empty
  // function restores it.
  static void SetClock(std::function<std::int64_t()> utcTicks);

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr Kind kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  DateTime AddTicks(std::int64_t ticks) const { return DateTime(ticks_ + ticks, kind_); }
  DateTime AddSeconds(double seconds) const { return AddTicks(TimeSpan::FromSeconds(seconds).Ticks()); }
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

  // Local and unspecified moments are read as local time of the system's
  // time zone.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Custom patterns: yyyy yy MM M dd d HH H hh h mm m ss s f..fffffff tt,
  // '...' or "..." quoted and \x escaped literals; other characters stay.
  std::string Format(std::string_view pattern) const;

  friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan(a.ticks_ - b.ticks_); }
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
};
