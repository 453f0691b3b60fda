/*
 * Checks Utf8 against byte strings written out by hand: strict decoding, encoding at the limits,
 * UTF-16 in both directions and offsets in code points. The decoding cases sit in one table, and
 * each runs through Decode, Length and Sanitize so that the three must agree on where sequences
 * end.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Utf8Test, DecodesOnlyWellFormedSequences) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string decoded;
  };
  // A rejected sequence yields one U+FFFD per byte here, because its continuation bytes are then
  // met without a lead. Literals such as "\x80" "a" are split since the hex escape would otherwise
  // take in the 'a'.
  const Case cases[] = {
      {"ascii, two, three and four bytes", "a\xC3\xA9\xEA\xB0\x80\xF0\x9F\x98\x80", U"a\u00E9\uAC00\U0001F600"},
      {"the edges of each length", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
       U"\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
      {"overlong two bytes", "\xC0\x80\xC1\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\x80\xE0\x9F\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"overlong four bytes", "\xF0\x80\x80\x80\xF0\x8F\xBF\xBF", std::u32string(8, U'\uFFFD')},
      {"surrogates", "\xED\xA0\x80\xED\xBF\xBF", std::u32string(6, U'\uFFFD')},
      {"above U+10FFFF", "\xF4\x90\x80\x80", std::u32string(4, U'\uFFFD')},
      {"five- and six-byte leads", "\xF8\x88\x80\x80\x80\xFC", std::u32string(6, U'\uFFFD')},
      {"lone continuation", "\x80" "a", U"\uFFFDa"},
      {"cut short", "a\xE2\x82", U"a\uFFFD\uFFFD"},
      {"cut short by the next character", "\xE2\x82" "a", U"\uFFFD\uFFFDa"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8::Decode(c.bytes), c.decoded) << c.name;
    EXPECT_EQ(Utf8::Length(c.bytes), c.decoded.size()) << c.name;
    EXPECT_EQ(Utf8::Sanitize(c.bytes), Utf8::Encode(c.decoded)) << c.name;
  }
}

TEST(Utf8Test, EncodesNoSurrogateNorValueBeyondTheRange) {
  // 0xD800 is the first surrogate, 0x110000 the first value past the range and 0x10FFFF the last
  // one allowed.
  EXPECT_EQ(Utf8::Encode(char32_t{0xD800}), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8::Encode(char32_t{0x110000}), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8::Encode(char32_t{0x10FFFF}), "\xF4\x8F\xBF\xBF");
}

TEST(Utf8Test, Utf16UnitsAndLoneSurrogates) {
  const std::string text = "a\xEA\xB0\x80\xF0\x9F\x98\x80";
  EXPECT_EQ(Utf8::ToUtf16(text), u"a\uAC00\U0001F600");
  // One unit each for 'a' and U+AC00, two for U+1F600.
  EXPECT_EQ(Utf8::Utf16Length(text), 4u);
  // C1 81 would decode to 0x41, which fits in one byte, so it is overlong; 81 then stands alone.
  EXPECT_EQ(Utf8::Utf16Length("\xC1\x81"), 2u);  // two replacement characters
  EXPECT_EQ(Utf8::FromUtf16(u"a\uAC00\U0001F600"), text);
  // The closing 0 ends the text, as the view is made from a pointer and looks for a terminator.
  const char16_t lone[] = {u'a', 0xD83D, u'b', 0xDE00, 0};
  // The high surrogate is followed by 'b' and the low one has no high one before it, so neither
  // forms a pair and 'b' survives.
  EXPECT_EQ(Utf8::FromUtf16(lone), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
  const std::uint8_t le[] = {0x61, 0x00, 0x3D, 0xD8, 0x00, 0xDE};
  EXPECT_EQ(Utf8::FromUtf16Le(le, 3), "a\xF0\x9F\x98\x80");
}

TEST(Utf8Test, PrefixAndOffsetsCountCodePoints) {
  const std::string text = "a\xEA\xB0\x80" "b";
  EXPECT_EQ(Utf8::Prefix(text, 2), "a\xEA\xB0\x80");
  // One byte for 'a' and three for U+AC00.
  EXPECT_EQ(Utf8::ByteOffset(text, 2), 4u);
  EXPECT_EQ(Utf8::ByteOffset(text, 9), text.size());
}

}  // namespace
}  // namespace engine
