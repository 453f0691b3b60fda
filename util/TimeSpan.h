#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A signed duration in 100-nanosecond ticks.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

  // Whole ticks of `seconds`, truncated toward zero; out-of-range values clamp.
  static TimeSpan FromSeconds(double seconds);

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

  // Custom span patterns: d..dddddddd days, h/hh hours of the day, m/mm,
  // s/ss, f..fffffff fractions, '...' or "..." quoted and \x escaped
  // literals. Any other character is refused (as the platform does) and
  // gives nothing. The sign is never written.
  std::optional<std::string> Format(std::string_view pattern) const;

  // The usual text form: [-]d, or [-][d.]h:m[:s[.f]], or [-]d:h:m:s[.f];
  // hours below 24, minutes and seconds below 60. Spaces around are allowed.
  static std::optional<TimeSpan> Parse(std::string_view text);

  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
  friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

 private:
  std::int64_t ticks_ = 0;
};
