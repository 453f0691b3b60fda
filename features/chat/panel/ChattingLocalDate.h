#pragma once

#include <cstdint>

// The calendar rule of the chat line lists' date separators: a separator
// goes above a line whose local date differs from the line before it.
class ChattingLocalDate {
 public:
  // False when `currentTimestamp` is 0 or `prevTimestamp` is not earlier;
  // otherwise whether the two Unix-second stamps fall on different local
  // calendar dates. `useTest` has no effect.
  static bool CheckLocalDateChanged(std::int64_t prevTimestamp, std::int64_t currentTimestamp, bool useTest = false);
  // The local calendar date of a stamp as yyyymmdd.
  static int LocalDate(std::int64_t timestamp);
};
