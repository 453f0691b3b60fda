/*
 * Checks the text helpers against tables of inputs and expected results, one table or a few direct
 * checks per helper. The cases concentrate on the edges: empty text, text made only of blanks or
 * separators, bytes outside ASCII and embedded zero bytes.
 */
#include "util/StringHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

// The last case passes its length explicitly, because a view built from a plain literal would end
// at the zero byte and the B behind it would go unchecked.
TEST(StringHelpers, LowerTouchesOnlyAsciiCapitals) {
  struct Case {
    std::string_view text;
    std::string_view lower;
  } const cases[] = {
      {"", ""},
      {"HumanM", "humanm"},
      {"already lower 123_-#", "already lower 123_-#"},
      {"NULL", "null"},
      {"\xC3\x84pfel \xC3\x9F", "\xC3\x84pfel \xC3\x9F"},  // UTF-8 bytes (capital A umlaut) stay as they are
      {"KR_ko", "kr_ko"},
      {std::string_view("A\0B", 3), std::string_view("a\0b", 3)},
  };
  // Streaming the input names the failing row, since the loop shares one expectation.
  for (const Case& c : cases) EXPECT_EQ(StringHelpers::Lower(c.text), c.lower) << c.text;
}

// Mirrors the lower-case table. In the umlaut row the ASCII letters around the two-byte characters
// change while those bytes do not.
TEST(StringHelpers, UpperTouchesOnlyAsciiSmallLetters) {
  struct Case {
    std::string_view text;
    std::string_view upper;
  } const cases[] = {
      {"", ""},
      {"inapp_product_gem_01", "INAPP_PRODUCT_GEM_01"},
      {"ALREADY UPPER 123_-#", "ALREADY UPPER 123_-#"},
      {"kr", "KR"},
      {"\xC3\xA4pfel \xC3\x9F", "\xC3\xA4PFEL \xC3\x9F"},  // UTF-8 bytes (small a umlaut) stay as they are
      {std::string_view("a\0b", 3), std::string_view("A\0B", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(StringHelpers::Upper(c.text), c.upper) << c.text;
}

// Covers the default set and custom ones. Trimming stops at the first character outside the set,
// so "##CODE#1##" keeps its inner separator and becomes "CODE#1".
TEST(StringHelpers, TrimTakesOffTheGivenBlanksAtBothEnds) {
  struct Case {
    std::string_view text;
    std::string_view blanks;
    std::string_view trimmed;
  } const cases[] = {
      {"", StringHelpers::kBlanks, ""},
      {" \t\r\n\f\v", StringHelpers::kBlanks, ""},
      {"  name  ", StringHelpers::kBlanks, "name"},
      {"\tinner  space\r\n", StringHelpers::kBlanks, "inner  space"},
      {"\v\fkey", StringHelpers::kBlanks, "key"},
      {" \tkey\t ", " ", "\tkey\t"},             // spaces only: a tab stays
      {"\fkey\n", " \t\r\n", "\fkey"},           // without the form feed in the set it stays
      {"##CODE#1##", "#", "CODE#1"},
      {"###", "#", ""},
      {" \xEC\x95\x88\xEB\x85\x95 ", StringHelpers::kBlanks, "\xEC\x95\x88\xEB\x85\x95"},  // UTF-8 kept whole
  };
  for (const Case& c : cases) EXPECT_EQ(StringHelpers::Trim(c.text, c.blanks), c.trimmed) << c.text;
}

// Trailing blanks must survive, and a text of nothing but blanks must come out empty.
TEST(StringHelpers, TrimStartKeepsTheEnd) {
  EXPECT_EQ(StringHelpers::TrimStart("  a b  "), "a b  ");
  EXPECT_EQ(StringHelpers::TrimStart(" \n"), "");
  EXPECT_EQ(StringHelpers::TrimStart(""), "");
}

// Both modes run over the same text: the four commas of ",a,,b," make five pieces when empty ones
// are kept and two when they are skipped.
TEST(StringHelpers, SplitKeepsOrSkipsEmptyPieces) {
  using E = StringHelpers::Empty;
  struct Case {
    std::string_view text;
    char separator;
    E empty;
    Pieces pieces;
  } const cases[] = {
      {"", ',', E::Keep, {""}},
      {"", ',', E::Skip, {}},
      {"a,b,c", ',', E::Keep, {"a", "b", "c"}},
      {",a,,b,", ',', E::Keep, {"", "a", "", "b", ""}},
      {",a,,b,", ',', E::Skip, {"a", "b"}},
      {"tower_3_12", '_', E::Keep, {"tower", "3", "12"}},
      {"no separator", ',', E::Skip, {"no separator"}},
      {"|||", '|', E::Skip, {}},
      {"\xED\x95\x9C|\xEA\xB8\x80", '|', E::Keep, {"\xED\x95\x9C", "\xEA\xB8\x80"}},
  };
  for (const Case& c : cases) EXPECT_EQ(StringHelpers::Split(c.text, c.separator, c.empty), c.pieces) << c.text;
}

}  // namespace
