/*
 * Turns a span of seconds into label text, either as a clock or in localised units. Both Format
 * overloads cut the span to whole, non-negative seconds and then test the style's options in a
 * fixed order, where the first match decides the form. Localised texts are looked up by key and
 * filled through CompositeFormat, while clock fields are put together here. Split hands out the
 * same cuts as plain numbers.
 */
#include "util/CountdownText.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"
#include "util/TimeSpan.h"

namespace {

constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86400;

// 59 needs one field, 60 two and 3600 three; days don't add a field.
int FieldsNeeded(std::int64_t t) { return t >= kHour ? 3 : t >= kMinute ? 2 : 1; }

std::string Field(std::int64_t value, bool pad) { return pad ? fmt::format("{:02}", value) : fmt::to_string(value); }

// Unless wrap is set, the first field shown takes everything above it: 4500 seconds in two fields
// give "75:00", with wrap "15:00". In three fields 90000 gives "25:00:00", or "01:00:00" with
// wrap. Only the hours can go without padding.
std::string Fields(std::int64_t t, int fields, bool wrap, bool padHours) {
  const std::int64_t seconds = t % kMinute, minutes = t / kMinute % 60, hours = t / kHour;
  if (fields >= 3) return Field(wrap ? hours % 24 : hours, padHours) + ":" + Field(minutes, true) + ":" +
                          Field(seconds, true);
  if (fields == 2) return Field(wrap ? minutes : t / kMinute, true) + ":" + Field(seconds, true);
  return Field(wrap ? seconds : t, true);
}

// Hours aren't cut at a day, but minutes are cut at the hour: with "h " and "m ", 7500 gives "02h
// 05m " and 3600 gives "01h 00m ".
std::string Marked(std::int64_t t, const CountdownText::Style& style) {
  std::string text;
  if (t >= kHour) text += Field(t / kHour, true) + std::string(style.hourMark);
  if (t >= kMinute) text += Field(t / kMinute % 60, true) + std::string(style.minuteMark);
  return text;
}

// A valid pattern overrides the fields, wrap and the day prefix; an invalid one is logged on each
// call and falls through to them.
std::string Clock(std::int64_t t, int fields, const CountdownText::Style& style) {
  if (!style.pattern.empty()) {
    if (auto text = TimeSpan::FromSeconds(static_cast<double>(t)).Format(style.pattern)) return *text;
    engine::Log::Warning("CountdownText", "not a time span pattern: \"{}\"", style.pattern);
  }
  const bool prefix = style.days == CountdownText::Days::Prefix && t >= kDay;
  // With the prefix the days are already shown, so the hours must wrap or they would be counted
  // twice: 93784 gives "01D 02:03:04", not "01D 26:03:04".
  const std::string clock = Fields(t, fields, style.wrap || prefix, style.padHours);
  return prefix ? fmt::format("{:02}D {}", t / kDay, clock) : clock;
}

// The key is prefix, unit and suffix, so "Day" with "_delete" reads
// "comn_RemainingTime_Day_delete". The text found is itself a format whose items take the counts
// in order.
std::string Unit(const CountdownText::UnitStyle& style, std::string_view unit,
                 std::initializer_list<CompositeFormat::Arg> counts) {
  std::string key = "comn_RemainingTime_" + std::string(unit) + std::string(style.keySuffix);
  const std::string text = style.text ? style.text(key) : StringsFace::TextByCache(key);
  return CompositeFormat::Format(text, counts);
}

// The cool-time form: minutes within the hour above a minute, else the seconds within the minute from one on.
std::string WithinTheHour(double seconds, std::int64_t t, const CountdownText::UnitStyle& style) {
  // Compares the uncut seconds: 60.5 reads as one minute although t is 60, while exactly 60
  // doesn't pass.
  if (seconds > kMinute) return Unit(style, "MinuteOnly", {t % kHour / kMinute});
  if (seconds < 1.0) return {};
  return Unit(style, "Second", {t % kMinute});
}

}  // namespace

std::string CountdownText::Format(double seconds, const UnitStyle& style) {
  // The comparison is also false for NaN, which therefore reads as zero and never reaches the
  // cast.
  const std::int64_t t = seconds > 0 ? static_cast<std::int64_t>(std::trunc(seconds)) : 0;
  if (style.withinTheHour) return WithinTheHour(seconds, t, style);
  const std::int64_t weeks = t / (7 * kDay), days = t / kDay, hours = t % kDay / kHour, minutes = t % kHour / kMinute;
  // Whole weeks only; leftover days are dropped, so 9 days read as 1 week.
  if (style.weeks && weeks >= 1) return Unit(style, "Week", {weeks});
  if (days >= 1) {
    std::string text = Unit(style, "Day", {days});
    if (!style.afterDays.empty()) text += std::string(style.afterDays) + Unit(style, "OnlyHour", {hours});
    return text;
  }
  if (hours >= 1) {
    if (style.hourMinuteText) return Unit(style, "HourMinute", {hours, minutes});
    std::string text = Unit(style, "OnlyHour", {hours});
    if (!style.afterHours.empty() && minutes >= 1) {
      text += std::string(style.afterHours) + Unit(style, "MinuteOnly", {minutes});
    }
    return text;
  }
  // Comes before the one-minute minimum, so atLeastOneMinute has no effect on a style that shows
  // seconds.
  if (style.seconds && t < kMinute) return Unit(style, "Second", {t});
  // Lifts a part minute to one: 45 seconds have 0 whole minutes but read as 1. Zero stays 0 unless
  // atLeastOneMinute is set.
  const std::int64_t least = style.atLeastOneMinute || t > 0 ? 1 : 0;
  return Unit(style, "MinuteOnly", {std::max(minutes, least)});
}

std::string CountdownText::Format(double seconds, const Style& style) {
  if (!style.tenthsMark.empty()) {
    // Works on the raw seconds, before the cut below would lose the fraction. The pattern rounds
    // half up here, so 12.25 shows as 12.3.
    return CompositeFormat::Format("{0:0.0}", {std::max(seconds, 0.0)}) + std::string(style.tenthsMark);
  }
  const std::int64_t t = seconds > 0 ? static_cast<std::int64_t>(std::trunc(seconds)) : 0;
  if (style.days == Days::Text && t >= kDay) {
    // One leftover hour is enough to round up: 90000 seconds (25 hours) read as 2 days, 89999
    // still as 1.
    const std::int64_t days = t / kDay + (t % kDay >= kHour ? 1 : 0);
    return CompositeFormat::Format(StringsFace::TextByCache("comn_RemainingTime_Day"), {days});
  }
  // Placed after the day text, so a style with both shows marks only under a day, and before the
  // clock, so a pattern is ignored when marks are set.
  if (!style.hourMark.empty() || !style.minuteMark.empty()) return Marked(t, style);
  // std::clamp needs its lower bound not above the upper one; the max keeps that true even if a
  // style sets fewest above most, and fewest then wins.
  const int fields = std::clamp(FieldsNeeded(t), style.fewest, std::max(style.fewest, style.most));
  std::string clock = Clock(t, fields, style);
  if (style.secondsText && t < kMinute) {
    // The argument is the finished clock text, not a number, so its padding survives: 5 seconds
    // under kRemaining go in as "05".
    return CompositeFormat::Format(StringsFace::TextByCache("comn_RemainingTime_Second"), {clock});
  }
  return clock;
}

// For 93784 the fields are 1 day, 2 hours, 3 minutes and 4 seconds, while totalHours is 26 and
// totalMinutes 1563.
CountdownText::Span CountdownText::Split(double seconds) {
  Span span;
  span.total = seconds > 0 ? static_cast<std::int64_t>(std::trunc(seconds)) : 0;
  span.days = span.total / kDay;
  span.hours = span.total % kDay / kHour;
  span.minutes = span.total % kHour / kMinute;
  span.seconds = span.total % kMinute;
  span.totalHours = span.total / kHour;
  span.totalMinutes = span.total / kMinute;
  return span;
}
