#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers for UI text. Character counts and indexes of the UI are in
// code points; invalid bytes decode as U+FFFD, one byte each.
class Utf8 {
 public:
  // Decodes the code point at `pos` and moves `pos` past it.
  static char32_t Next(std::string_view text, std::size_t& pos);
  static void Append(std::string& out, char32_t cp);
  static std::string Encode(char32_t cp);
  static std::size_t Length(std::string_view text);
  // The first `count` code points.
  static std::string Prefix(std::string_view text, std::size_t count);
  // Byte offset of code point `index` (the text's size when past the end).
  static std::size_t ByteOffset(std::string_view text, std::size_t index);
  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view text);
  // Characters drawn one full em wide: CJK ideographs, kana, Hangul,
  // full-width forms and similar blocks; the others are half an em.
  static bool IsFullWidth(char32_t cp);
};

}  // namespace engine
