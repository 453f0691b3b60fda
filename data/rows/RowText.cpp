/*
 * Turns table text into 32-bit integers and builds two-number keys. ParseInt32List cuts its text
 * at commas and leaves each item to ParseInt32, so both accept the same number syntax.
 */
#include "data/rows/RowText.h"

#include <charconv>
#include <limits>

#include "util/StringHelpers.h"

std::optional<std::int32_t> RowText::ParseInt32(std::string_view text) {
  text = StringHelpers::Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Digits only from here: one sign at most.
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  // Read as 64 bits because the digits of -2147483648 exceed the 32-bit maximum until the sign is
  // applied. A number too long even for this sets ec, and leftover characters, as in "12a", leave
  // end short of the text's end.
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::vector<std::int32_t> RowText::ParseInt32List(std::string_view text) {
  std::vector<std::int32_t> values;
  if (text.empty()) return values;
  while (true) {
    const std::size_t comma = text.find(',');
    if (const auto value = ParseInt32(text.substr(0, comma))) values.push_back(*value);
    if (comma == std::string_view::npos) return values;
    // After a trailing comma the view is empty; one more round parses nothing and returns.
    text.remove_prefix(comma + 1);
  }
}

std::string RowText::JoinKey(std::int64_t a, std::int64_t b) { return std::to_string(a) + "_" + std::to_string(b); }
