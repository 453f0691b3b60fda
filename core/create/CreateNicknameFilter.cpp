/*
 * Cleans nickname input and counts the characters that matter, working on code points decoded from
 * UTF-8. Filter takes out white space before the allowed-set check, while VisibleCount splits text
 * into elements and adds up those that Counts accepts. No state is kept between calls.
 */
#include "core/create/CreateNicknameFilter.h"

#include <algorithm>
#include <iterator>

#include "core/MirelHelper.h"
#include "engine/core/Utf8.h"

namespace {

// The white space of the "\s" pattern.
bool IsWhiteSpace(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Marks and joiners that stay with the character before them.
bool Extends(char32_t c) {
  // Both ends belong to a range, so a single mark such as 0x0E31 is written twice.
  static constexpr std::pair<char32_t, char32_t> kRanges[] = {
      {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
      {0x0900, 0x0903}, {0x093A, 0x094F}, {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0E31, 0x0E31},
      {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1160, 0x11FF}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
      {0x200C, 0x200D}, {0x20D0, 0x20FF}, {0x302A, 0x302F}, {0x3099, 0x309A}, {0xFE00, 0xFE0F},
      {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
  };
  return std::any_of(std::begin(kRanges), std::end(kRanges),
                     [c](const auto& r) { return c >= r.first && c <= r.second; });
}

// Decimal digits of the basic multilingual plane (each block is ten long).
bool IsDecimalDigit(char32_t c) {
  // Each entry is the zero of its block: 0x0660 stands for 0x0660 to 0x0669.
  static constexpr char32_t kZeros[] = {
      0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
      0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
      0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10,
  };
  return std::any_of(std::begin(kZeros), std::end(kZeros), [c](char32_t z) { return c >= z && c < z + 10; });
}

}  // namespace

std::string CreateNicknameFilter::Filter(const std::string& utf8) {
  std::u32string text = engine::Utf8::Decode(utf8);
  // Done first, so that white space never reaches the allowed-set check.
  text.erase(std::remove_if(text.begin(), text.end(), IsWhiteSpace), text.end());
  std::string allowed;
  MirelHelper::FilteringUserInputWithAllowedCharacters(engine::Utf8::Encode(text), allowed, true);
  return allowed;
}

std::vector<std::u32string> CreateNicknameFilter::TextElements(const std::string& utf8) {
  std::vector<std::u32string> out;
  const std::u32string text = engine::Utf8::Decode(utf8);
  bool joinNext = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    const bool crlf = c == U'\n' && i > 0 && text[i - 1] == U'\r';
    // The first code point opens an element even if it is a mark, as there is nothing to attach it
    // to. After that, "e" followed by 0x0301 stays one element of two code points.
    if (out.empty() || !(joinNext || Extends(c) || crlf)) {
      out.emplace_back(1, c);
    } else {
      out.back().push_back(c);
    }
    joinNext = c == 0x200D;  // a zero-width joiner glues the next character on
  }
  return out;
}

bool CreateNicknameFilter::Counts(const std::u32string& element) {
  if (element.empty()) return false;
  const char32_t c = element.front();
  if (c >= 0x10000) return false;  // its first code unit is a surrogate
  // Judges the first code point alone, so a letter with several marks counts once.
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xAC00 && c <= 0xD7A3) || IsDecimalDigit(c);
}

// The two strings are split separately: a mark that opens the composition forms its own element,
// which does not count, instead of joining the text's last letter.
int CreateNicknameFilter::VisibleCount(const std::string& text, const std::string& composition) {
  int count = 0;
  for (const std::u32string& e : TextElements(text)) count += Counts(e) ? 1 : 0;
  for (const std::u32string& e : TextElements(composition)) count += Counts(e) ? 1 : 0;
  return count;
}
