#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The client's one UTF-8 decoder, for UI text, names typed by players and
// the UTF-16 code units that row records, the key hash and a few text rules
// count in. Decoding is strict: a sequence that is cut short, overlong, a
// surrogate (U+D800 to U+DFFF) or above U+10FFFF decodes as U+FFFD and
// consumes one byte. Invalid input never fails. Character counts and indexes
// of the UI are in code points.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // Decodes the code point at `pos` and moves `pos` past it.
  static char32_t Next(std::string_view text, std::size_t& pos);
  // Encodes a code point; a surrogate or a value above U+10FFFF becomes U+FFFD.
  static void Append(std::string& out, char32_t cp);
  static std::string Encode(char32_t cp);
  static std::size_t Length(std::string_view text);
  // The first `count` code points.
  static std::string Prefix(std::string_view text, std::size_t count);
  // Byte offset of code point `index` (the text's size when past the end).
  static std::size_t ByteOffset(std::string_view text, std::size_t index);
  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view text);
  // The text with every invalid sequence replaced by U+FFFD.
  static std::string Sanitize(std::string_view text);

  static std::u16string ToUtf16(std::string_view text);
  // A surrogate without its partner becomes U+FFFD.
  static std::string FromUtf16(std::u16string_view utf16);
  // From little-endian UTF-16 bytes (2 per unit), as a record stores them.
  static std::string FromUtf16Le(const std::uint8_t* bytes, std::size_t units);
  // The number of UTF-16 code units of a UTF-8 text.
  static std::size_t Utf16Length(std::string_view text);

  // Calls f(unit) for each UTF-16 code unit of a UTF-8 text, in order,
  // without building the UTF-16 text.
  template <typename F>
  static void ForEachUnit(std::string_view text, F&& f) {
    for (std::size_t pos = 0; pos < text.size();) {
      char32_t cp = Next(text, pos);
      if (cp >= 0x10000) {
        cp -= 0x10000;
        f(static_cast<char16_t>(0xD800 + (cp >> 10)));
        f(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
      } else {
        f(static_cast<char16_t>(cp));
      }
    }
  }

  // Characters drawn one full em wide: CJK ideographs, kana, Hangul,
  // full-width forms and similar blocks; the others are half an em.
  static bool IsFullWidth(char32_t cp);
};

}  // namespace engine
