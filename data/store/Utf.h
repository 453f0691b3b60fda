#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Conversions between the client's UTF-8 texts and the UTF-16 code units that
// the row records, the key hash and a few text rules count in. Invalid input
// never fails: a broken UTF-8 sequence and a surrogate without its partner
// each become U+FFFD.
class Utf {
 public:
  static std::u16string ToUtf16(std::string_view utf8);
  static std::string FromUtf16(std::u16string_view utf16);
  // From little-endian UTF-16 bytes (2 per unit), as a record stores them.
  static std::string FromUtf16Le(const std::uint8_t* bytes, std::size_t units);
  // UTF-8 with every invalid sequence replaced by U+FFFD.
  static std::string Sanitize(std::string_view utf8);
  // The number of UTF-16 code units of a UTF-8 text.
  static std::size_t Utf16Length(std::string_view utf8);

  // Calls f(unit) for each UTF-16 code unit of a UTF-8 text, in order, without
  // building the UTF-16 text.
  template <typename F>
  static void ForEachUnit(std::string_view utf8, F&& f) {
    std::size_t i = 0;
    while (i < utf8.size()) {
      char32_t cp = Next(utf8, i);
      if (cp >= 0x10000) {
        cp -= 0x10000;
        f(static_cast<char16_t>(0xD800 + (cp >> 10)));
        f(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
      } else {
        f(static_cast<char16_t>(cp));
      }
    }
  }

  // Decodes the code point at `i` and advances past it; U+FFFD for an invalid
  // sequence (which then consumes one byte).
  static char32_t Next(std::string_view utf8, std::size_t& i);
  static void Append(std::string& out, char32_t cp);
};
