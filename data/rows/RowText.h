#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small text helpers of the row classes (ASCII rules, as the table texts use).
class RowText {
 public:
  RowText() = delete;

  static bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
  }
  // A signed 32-bit decimal integer with optional surrounding white space
  // and sign; nothing for any other text or a value out of range.
  static std::optional<std::int32_t> ParseInt32(std::string_view text);
  // The integers of a comma list: the text cut at every comma (empty items
  // kept), each item parsed as ParseInt32 does, the items that are no such
  // integer skipped. Empty for an empty text.
  static std::vector<std::int32_t> ParseInt32List(std::string_view text);
  // "<a>_<b>" of two decimal numbers, the composed key of several tables.
  static std::string JoinKey(std::int64_t a, std::int64_t b);
};
