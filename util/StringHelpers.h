#pragma once

#include <string>
#include <string_view>
#include <vector>

// The client's small text helpers: ASCII lower case, trimming and cutting at
// a separator. Texts are UTF-8; every byte outside what a helper names
// (A-Z, the blanks given, the separator) is kept as it is.
class StringHelpers {
 public:
  StringHelpers() = delete;

  // The white space Trim takes off by default.
  static constexpr std::string_view kBlanks = " \t\r\n\f\v";

  // A-Z lower-cased, every other byte unchanged (the culture-independent
  // lower case of ASCII names and keys).
  static std::string Lower(std::string_view text);
  // a-z upper-cased, every other byte unchanged (the tables' composite keys
  // are the culture-independent upper case of ASCII codes).
  static std::string Upper(std::string_view text);

  // The text without the leading and trailing characters of `blanks`; a view
  // into `text`, empty when nothing else is left.
  static std::string_view Trim(std::string_view text, std::string_view blanks = kBlanks);
  // Without the leading characters of `blanks` only.
  static std::string_view TrimStart(std::string_view text, std::string_view blanks = kBlanks);

  enum class Empty { Keep, Skip };
  // The pieces of `text` between the separators. Kept, an empty text is one
  // empty piece and two separators in a row give an empty piece; skipped,
  // only the non-empty pieces are returned.
  static std::vector<std::string> Split(std::string_view text, char separator, Empty empty = Empty::Keep);
};
