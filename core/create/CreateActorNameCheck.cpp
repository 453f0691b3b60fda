/*
 * Cleans a typed name and picks the text key for its first fault. FailureKey expects the result of
 * Clean, since it does no trimming itself; lengths are measured in UTF-16 units, not in bytes or
 * code points.
 */
#include "core/create/CreateActorNameCheck.h"

#include <string_view>

#include "engine/core/Utf8.h"

namespace {

bool IsSpace(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Code points of the two emoji blocks: high surrogate U+D83C or U+D83D.
bool IsEmojiBlock(char32_t c) { return c >= 0x1F000 && c <= 0x1F7FF; }

}  // namespace

std::string CreateActorNameCheck::Clean(const std::string& utf8) {
  std::u32string text = engine::Utf8::Decode(utf8);
  // A name of white space alone makes both ends meet and yields an empty string, which FailureKey
  // reports as nickMake.
  std::size_t b = 0, e = text.size();
  while (b < e && IsSpace(text[b])) ++b;
  while (e > b && IsSpace(text[e - 1])) --e;
  std::u32string out;
  for (std::size_t i = b; i < e; ++i) {
    if (IsEmojiBlock(text[i]) || text[i] == 0xFFFD) continue;
    out.push_back(text[i]);
  }
  return engine::Utf8::Encode(out);
}

int CreateActorNameCheck::CodeUnits(const std::string& utf8) {
  return static_cast<int>(engine::Utf8::Utf16Length(utf8));
}

std::string CreateActorNameCheck::FailureKey(const std::string& cleanedUtf8) {
  static constexpr std::string_view kSymbols = "~!#$%^&*()=+|\\/:;?<>'@\"";
  // A byte search is enough: every symbol is ASCII, and the bytes of a multi-byte UTF-8 character
  // are all 0x80 or above.
  if (cleanedUtf8.find_first_of(kSymbols) != std::string::npos) return "charCreate_UI_nickSymbol";
  if (cleanedUtf8.empty()) return "charCreate_UI_nickMake";
  const int units = CodeUnits(cleanedUtf8);
  // A character beyond U+FFFF counts as two units, so one such character alone meets the minimum,
  // while a single ASCII letter does not.
  if (units < 2) return "charCreate_UI_nickLetterNum";
  if (units > 12) return "charCreate_UI_nickErr";
  return {};
}
