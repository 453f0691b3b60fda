/*
 * Stores the notice switch as one string of date and flag, and parses it back. Read answers true
 * unless the value is well formed, carries today's UTC date and has flag 1, so an old entry needs
 * no clearing: it stops matching when the day changes.
 */
#include "features/privateland/data/BindItemMessagePreference.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "engine/io/Prefs.h"
#include "util/DateTime.h"

namespace Data::PrivateLand {

namespace {

bool IsDigits(const std::string& text, std::size_t from, std::size_t count) {
  if (text.size() < from + count) return false;
  for (std::size_t i = from; i < from + count; ++i) {
    // The cast is needed because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// A real date written "yyyy-MM-dd".
bool IsDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  if (!IsDigits(text, 0, 4) || !IsDigits(text, 5, 2) || !IsDigits(text, 8, 2)) return false;
  // The digit checks above keep stoi from throwing; a date such as 2023-02-30 is left for
  // FromParts to refuse.
  return DateTime::FromParts(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2)))
      .has_value();
}

bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The whole text must be used up: "1a" parses as 1 but stops before the end, so it is refused.
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::string BindItemMessagePreference::DateText(const DateTime& date) {
  return date.Format("yyyy-MM-dd");
}

bool BindItemMessagePreference::Read(engine::Prefs& prefs, const DateTime& utcNow) {
  if (!prefs.HasKey(kKey)) return true;
  const std::string value = prefs.GetString(kKey);
  const std::size_t mark = value.find('#');
  if (mark == std::string::npos) return true;
  const std::string date = value.substr(0, mark);
  std::string flagText = value.substr(mark + 1);
  // Text from a second mark on is ignored, so "2024-05-01#1#x" still has flag 1.
  if (const std::size_t next = flagText.find('#'); next != std::string::npos) flagText = flagText.substr(0, next);
  int flag = 0;
  if (!IsDate(date) || !ParseInt(flagText, flag)) return true;
  return !(date == DateText(utcNow) && flag == 1);
}

void BindItemMessagePreference::Write(engine::Prefs& prefs, const DateTime& utcNow, bool isView) {
  prefs.SetString(kKey, DateText(utcNow) + "#" + (isView ? "0" : "1"));
}

}  // namespace Data::PrivateLand
