/*
 * Turns Unix-second stamps into yyyymmdd numbers in the process's local time zone and compares two
 * of them to find a change of day.
 */
#include "features/chat/panel/ChattingLocalDate.h"

#include <ctime>

bool ChattingLocalDate::CheckLocalDateChanged(std::int64_t prevTimestamp, std::int64_t currentTimestamp,
                                              bool /*useTest*/) {
  if (currentTimestamp == 0 || prevTimestamp >= currentTimestamp) return false;
  return LocalDate(prevTimestamp) != LocalDate(currentTimestamp);
}

int ChattingLocalDate::LocalDate(std::int64_t timestamp) {
  const std::time_t t = static_cast<std::time_t>(timestamp);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  // tm counts years from 1900 and months from 0, so 124, 2 and 5 give 20240305.
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}
