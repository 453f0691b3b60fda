/*
 * Byte-wise text helpers: the case changers and Split return new strings, while the trimmers
 * return views that are valid only as long as the caller's text.
 */
#include "util/StringHelpers.h"

std::string StringHelpers::Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // The explicit range test is independent of the locale and leaves UTF-8 bytes above 127 alone.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string StringHelpers::Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string_view StringHelpers::Trim(std::string_view text, std::string_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  // A last kept character must exist once a first was found. For "  name  " first is 2 and last is
  // 5, so the length is 4.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view StringHelpers::TrimStart(std::string_view text, std::string_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::vector<std::string> StringHelpers::Split(std::string_view text, char separator, Empty empty) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    const std::string_view piece = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    if (empty == Empty::Keep || !piece.empty()) pieces.emplace_back(piece);
    // The check follows the push so that the piece after the last separator counts too: "a," kept
    // gives "a" and "".
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}
