/*
 * Converts durations between seconds, text and 100-nanosecond ticks. Format walks a pattern run by
 * run and Parse splits a text into numbers and separators, then reads the numbers by the order of
 * those separators. Both return nothing for input they do not accept, so callers must test the
 * result.
 */
#include "util/TimeSpan.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include <fmt/format.h>

TimeSpan TimeSpan::FromSeconds(double seconds) {
  double ticks = std::trunc(seconds * static_cast<double>(TicksPerSecond));
  // NaN fails both comparisons below, and converting it to an integer would be undefined.
  if (std::isnan(ticks)) return TimeSpan();
  // The limit lies a little under the largest 64-bit value (about 9.223e18), so the cast below
  // stays in range.
  if (ticks >= 9.2e18) return TimeSpan(std::numeric_limits<std::int64_t>::max());
  if (ticks <= -9.2e18) return TimeSpan(std::numeric_limits<std::int64_t>::min());
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

namespace {

// Counts how often the character at i repeats from there on; i must lie inside the pattern.
int RunLength(std::string_view p, std::size_t i) {
  std::size_t j = i;
  while (j < p.size() && p[j] == p[i]) ++j;
  return static_cast<int>(j - i);
}

// The width is a minimum: 5 at width 2 gives "05", while 123 at width 1 is written in full.
std::string Padded(std::int64_t value, int width) { return fmt::format("{:0{}}", value, width); }

}  // namespace

std::optional<std::string> TimeSpan::Format(std::string_view p) const {
  std::int64_t t = ticks_ < 0 ? -ticks_ : ticks_;
  std::string out;
  for (std::size_t i = 0; i < p.size();) {
    char c = p[i];
    // The run length is both the number of digits asked for and the distance to the next pattern
    // part.
    int n = RunLength(p, i);
    switch (c) {
      case 'd':
        if (n > 8) return std::nullopt;
        out += Padded(t / TicksPerDay, n);
        break;
      case 'h':
        if (n > 2) return std::nullopt;
        out += Padded(t / TicksPerHour % 24, n);
        break;
      case 'm':
        if (n > 2) return std::nullopt;
        out += Padded(t / TicksPerMinute % 60, n);
        break;
      case 's':
        if (n > 2) return std::nullopt;
        out += Padded(t / TicksPerSecond % 60, n);
        break;
      case 'f': {
        if (n > 7) return std::nullopt;
        std::int64_t frac = t % TicksPerSecond;
        // Cuts the seven-digit fraction down to n digits without rounding: for n = 3, 1234567
        // becomes 123. Padding then restores leading zeros, so 500000 ticks (50 ms) give "050".
        for (int k = 7; k > n; --k) frac /= 10;
        out += Padded(frac, n);
        break;
      }
      case '\'':
      case '"': {
        std::size_t end = p.find(c, i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        out.append(p.substr(i + 1, end - i - 1));
        // Quoted and escaped parts set i themselves and must skip the step by n at the end of the
        // loop.
        i = end + 1;
        continue;
      }
      case '\\':
        if (i + 1 >= p.size()) return std::nullopt;
        out += p[i + 1];
        i += 2;
        continue;
      default:
        return std::nullopt;
    }
    i += static_cast<std::size_t>(n);
  }
  return out;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  // Also refuses a lone minus sign.
  if (text.empty()) return std::nullopt;

  // Split into numbers and the separators between them.
  std::vector<std::int64_t> numbers;
  std::vector<char> seps;
  std::vector<int> widths;
  std::size_t i = 0;
  while (i < text.size()) {
    // Every number must start with a digit, which rules out a second sign, a leading separator and
    // two separators in a row.
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    std::int64_t v = 0;
    int width = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      if (v > 100'000'000) return std::nullopt;
      v = v * 10 + (text[i] - '0');
      ++i;
      ++width;
    }
    numbers.push_back(v);
    widths.push_back(width);
    if (i < text.size()) {
      if (text[i] != ':' && text[i] != '.') return std::nullopt;
      seps.push_back(text[i]);
      ++i;
      // A separator at the very end has no number after it.
      if (i == text.size()) return std::nullopt;
    }
  }

  std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  int fracWidth = 0;
  std::size_t k = 0;
  // The separators alone decide the meaning: "1.02:03" has the shape ".:" and reads as 1 day, 2
  // hours, 3 minutes, while "1.5" has the shape "." and is refused.
  std::string shape(seps.begin(), seps.end());
  if (shape.empty()) {
    days = numbers[0];
  } else if (shape == ":" || shape == "::" || shape == ".:" || shape == ".::" || shape == "::." ||
             shape == ".::." || shape == ":::" || shape == ":::.") {
    // Days come first if a dot leads or three colons appear; otherwise the first number is the
    // hours.
    if (shape[0] == '.' || shape.rfind(":::", 0) == 0) days = numbers[k++];
    hours = numbers[k++];
    minutes = numbers[k++];
    if (k < numbers.size()) seconds = numbers[k++];
    if (k < numbers.size()) {
      fraction = numbers[k];
      fracWidth = widths[k];
      if (fracWidth > 7) return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  // Scales the fraction to seven digits by its written width, so ".5" becomes 5000000 ticks and
  // ".05" becomes 500000.
  for (int w = fracWidth; w < 7; ++w) fraction *= 10;
  std::int64_t ticks =
      days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
  return TimeSpan(negative ? -ticks : ticks);
}
