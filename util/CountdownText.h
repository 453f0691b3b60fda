#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The text of a span of seconds, as a clock ("05", "05:07", "01:02:03", "2D 01:02:03" or the day text) or in
// localised units ("2d 3h", "1h 5m", "45s"). Every countdown and elapsed-time label draws through it; a screen picks
// its form with a Style or a UnitStyle.
//
// The fields a span needs (seconds; minutes from one minute on; hours from one hour on) are kept within
// [fewest, most]. The first field shown counts on past its unit ("75:00" with at most two fields) unless wrap
// is set, which drops what lies above it ("15:00"). Negative spans read as zero; fractions are cut.
class CountdownText {
 public:
  enum class Days : std::uint8_t {
    Count,   // no day unit: the first field takes the days
    Text,    // from one day on "comn_RemainingTime_Day", its count rounded up by leftover hours
    Prefix,  // from one day on "{0:00}D " before the clock, whose hours count within the day
  };

  struct Style {
    Days days = Days::Count;
    int fewest = 2;  // 1 "ss", 2 "mm:ss", 3 "hh:mm:ss"
    int most = 3;
    bool wrap = false;
    bool padHours = true;         // hours have two digits, like minutes and seconds
    bool secondsText = false;     // under a minute the clock goes into "comn_RemainingTime_Second"
    std::string_view pattern{};   // a time span pattern ("hh':'mm") in place of the fields; an invalid one is
                                  // logged and the fields are used
    // With marks the clock is the two-digit hours (from one hour on) and minutes (from one minute on), each
    // followed by its mark ("02h 05m "), and no seconds: under a minute it is empty.
    std::string_view hourMark{};
    std::string_view minuteMark{};
    // When set the span is its seconds with one decimal followed by this mark ("12.5s"), fractions kept.
    std::string_view tenthsMark{};
  };

  // "comn_RemainingTime_Day" from one day on, "hh:mm:ss", "mm:ss", and the seconds in "comn_RemainingTime_Second".
  static const Style kRemaining;
  // kRemaining with every clock as "hh:mm:ss".
  static const Style kRemainingHours;
  // "comn_RemainingTime_Day" from one day on, "hh:mm:ss" under it.
  static const Style kDaysOrHours;
  // "mm:ss" under an hour, "hh:mm:ss" from one on; the hours take the days.
  static const Style kMinutesOrHours;
  // "comn_RemainingTime_Day" from one day on, "mm:ss" under an hour, "hh:mm:ss" between.
  static const Style kDaysOrClock;
  // "hh:mm:ss" within one day, as a time of day.
  static const Style kTimeOfDay;
  // "mm:ss"; the minutes take the hours.
  static const Style kMinutes;
  // "hh:mm:ss"; the hours take the days.
  static const Style kHours;
  // "comn_RemainingTime_Day" from one day on, "02h 05m " under it, "05m " under an hour, "" under a minute.
  static const Style kMarkedHoursMinutes;
  // The seconds with one decimal: "12.5s".
  static const Style kTenthsOfSeconds;

  // The unit form: the largest unit the span reaches in its text ("comn_RemainingTime_Week", "_Day", "_OnlyHour",
  // "_MinuteOnly", "_Second", each filled with its count), optionally followed by the next unit. Without seconds the
  // minutes are the least unit and a part minute counts as one.
  struct UnitStyle {
    bool weeks = false;            // weeks from a week on
    bool seconds = false;          // seconds under a minute
    // No days or hours: the minutes count within the hour ("15" for 75 minutes) and read only above one minute
    // (fractions counted), the seconds within the minute, and under one second the text is empty.
    bool withinTheHour = false;
    bool atLeastOneMinute = false;  // no span reads as less than one minute
    std::string_view afterDays{};  // when set, the hours follow the days (even none) after this separator
    std::string_view afterHours{};  // when set, the minutes follow the hours (when there are any) after it
    bool hourMinuteText = false;   // hours and minutes together in "comn_RemainingTime_HourMinute"
    std::string_view keySuffix{};  // the texts of another countdown ("_delete")
    // Where the texts come from; unset, the string table's cache.
    std::function<std::string(std::string_view key)> text{};
  };

  static std::string Format(double seconds, const Style& style);
  static std::string Format(double seconds, const UnitStyle& style);

  // A span cut into its fields, for a text that fills its own pattern: the whole days, the hours within the day,
  // the minutes within the hour and the seconds within the minute, and the whole hours and minutes of the span.
  // Negative spans read as zero; fractions are cut.
  struct Span {
    std::int64_t total = 0;
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0;
    std::int64_t totalHours = 0, totalMinutes = 0;
  };
  static Span Split(double seconds);
};

inline constexpr CountdownText::Style CountdownText::kRemaining{CountdownText::Days::Text, 1, 3, false, true, true};
inline constexpr CountdownText::Style CountdownText::kRemainingHours{CountdownText::Days::Text, 3, 3, false, true,
                                                                    true};
inline constexpr CountdownText::Style CountdownText::kDaysOrHours{CountdownText::Days::Text, 3, 3};
inline constexpr CountdownText::Style CountdownText::kMinutesOrHours{};
inline constexpr CountdownText::Style CountdownText::kDaysOrClock{CountdownText::Days::Text, 2, 3};
inline constexpr CountdownText::Style CountdownText::kTimeOfDay{CountdownText::Days::Count, 3, 3, true};
inline constexpr CountdownText::Style CountdownText::kMinutes{CountdownText::Days::Count, 2, 2};
inline constexpr CountdownText::Style CountdownText::kHours{CountdownText::Days::Count, 3, 3};
inline constexpr CountdownText::Style CountdownText::kMarkedHoursMinutes{
    .days = CountdownText::Days::Text, .hourMark = "h ", .minuteMark = "m "};
inline constexpr CountdownText::Style CountdownText::kTenthsOfSeconds{.tenthsMark = "s"};
