/*
 * Pins the hash to known values and to the rules behind them: a zero unit ends the text,
 * neighbouring units go to different lanes, and UTF-8 input counts as its UTF-16 units.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/store/LegacyStringHash.h"

namespace {

TEST(LegacyStringHash, WorkedValues) {
  EXPECT_EQ(LegacyStringHash::Get(std::string_view("")), 371857150);
  EXPECT_EQ(LegacyStringHash::Get(std::string_view("abc")), 1099313834);
  EXPECT_EQ(LegacyStringHash::Get(std::u16string_view(u"abc")), 1099313834);
}

TEST(LegacyStringHash, AZeroUnitEndsTheInput) {
  // The length 7 is needed: built from the bare literal, the string would stop at the zero and the
  // test would prove nothing.
  const std::string withZero("abc\0def", 7);
  EXPECT_EQ(LegacyStringHash::Get(withZero), LegacyStringHash::Get(std::string_view("abc")));
  EXPECT_EQ(LegacyStringHash::Get(std::u16string_view(u"abc\0def", 7)), 1099313834);
}

TEST(LegacyStringHash, NeighbouringUnitsFallIntoDifferentLanes) {
  EXPECT_NE(LegacyStringHash::Get(std::string_view("ab")), LegacyStringHash::Get(std::string_view("ba")));
  // An odd length ends after a step of the first lane.
  EXPECT_NE(LegacyStringHash::Get(std::string_view("abcd")), LegacyStringHash::Get(std::string_view("abc")));
}

TEST(LegacyStringHash, UnitsOutsideAsciiEnterWithTheirFullValue) {
  // UTF-8 input hashes as its UTF-16 units: a Korean text, and a character
  // outside the basic plane as its two surrogates.
  EXPECT_EQ(LegacyStringHash::Get(std::string_view("한글 키")), LegacyStringHash::Get(std::u16string_view(u"한글 키")));
  // The literal is split before the b because a \x escape takes in all hex digits that follow, and
  // b is one.
  EXPECT_EQ(LegacyStringHash::Get(std::string_view("a𝄞b")), LegacyStringHash::Get(std::u16string_view(u"a\xD834\xDD1E" u"b")));
  EXPECT_NE(LegacyStringHash::Get(std::string_view("é")), LegacyStringHash::Get(std::string_view("e")));
}

TEST(LegacyStringHash, ComposedKeysAreHashedAfterUpperCasing) {
  EXPECT_EQ(LegacyStringHash::Get(std::string_view("INAPP_PRODUCT_GEM_PACK")),
            LegacyStringHash::Get(std::u16string_view(u"INAPP_PRODUCT_GEM_PACK")));
  // The hash itself does not fold case, so a caller that composes a key must upper-case it first.
  EXPECT_NE(LegacyStringHash::Get(std::string_view("INAPP_PRODUCT_GEM_PACK")),
            LegacyStringHash::Get(std::string_view("INAPP_PRODUCT_gem_pack")));
}

}  // namespace
