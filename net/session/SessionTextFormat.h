#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Fills the numbered places "{0}", "{1}", ... of a text with arguments,
// for texts that come from outside the program (server texts, localised
// formats): nothing else in the text has a meaning, an item that is not a
// plain number in braces or names a missing argument stays as written, and
// the result is cut at `maxLength` bytes (never inside a UTF-8 sequence).
class SessionTextFormat {
 public:
  static constexpr std::size_t kDefaultMaxLength = 4096;

  static std::string Substitute(std::string_view format, std::initializer_list<std::string_view> args,
                                std::size_t maxLength = kDefaultMaxLength);
};
