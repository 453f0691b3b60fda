/*
 * Checks the bitmap font against a test sheet in which a glyph's red value equals its index, so
 * reading one pixel tells which glyph was drawn.
 */
#include "features/minigames/arcade/CBITFONT.h"

#include <gtest/gtest.h>

#include "features/minigames/arcade/testing/ArcadeLogCapture.h"
#include "features/minigames/arcade/testing/ArcadeTestPack.h"

namespace {

std::uint8_t GlyphAt(const ArcadeSprite& s, int x) { return s.PixelTop(x, 0).r; }

class BitFontTest : public ::testing::Test {
 protected:
  void SetUp() override { pack.AddFontSheet(); }
  ArcadeTestPack pack;
};

TEST_F(BitFontTest, EightCharactersMakeEightBlocks) {
  CBITFONT font(pack.resources, "font_8x8", 8, 8, 32, 126, 95, 0);
  auto s = font.CreateTextSprite("ABCDEFGH");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->rectW, 64);
  EXPECT_EQ(s->rectH, 8);
  for (int i = 0; i < 8; ++i) {
    // 'A' is 65, and 65 - 32 = 33; the first and last column of each cell are read to catch a
    // block shifted by a pixel.
    EXPECT_EQ(GlyphAt(*s, i * 8), 33 + i);
    EXPECT_EQ(GlyphAt(*s, i * 8 + 7), 33 + i);
  }
  EXPECT_EQ(s->PixelTop(3, 7).r, 33);
}

TEST_F(BitFontTest, CharactersOutsideTheRangeDrawTheFallback) {
  CBITFONT font(pack.resources, "font_8x8", 8, 8, 32, 126, 95, 0);
  // The tab (9) lies below the range; the two bytes after it are one UTF-8 character, a single
  // UTF-16 unit (233) above the range. Hence two cells, 16 pixels, and not three.
  auto s = font.CreateTextSprite("\t\xC3\xA9");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->rectW, 16);
  EXPECT_EQ(GlyphAt(*s, 0), 95);
  EXPECT_EQ(GlyphAt(*s, 8), 95);
}

TEST_F(BitFontTest, TextsAreKeptByTheirText) {
  CBITFONT font(pack.resources, "font_8x8", 8, 8, 32, 126, 95, 0);
  auto a = font.CreateTextSprite("HI");
  EXPECT_EQ(font.CreateTextSprite("HI"), a);
  EXPECT_NE(font.CreateTextSprite("HO"), a);
  font.DestroyTextures();
  // The old sprite is still held by a, so its address cannot be reused and a different pointer
  // proves a new picture.
  EXPECT_NE(font.CreateTextSprite("HI"), a);
}

TEST_F(BitFontTest, GapColumnsStayTransparent) {
  CBITFONT font(pack.resources, "font_8x8", 8, 8, 32, 126, 95, 2);
  auto s = font.CreateTextSprite("AB");
  ASSERT_EQ(s->rectW, 18);
  // The second cell starts at 8 + 2 = 10, which leaves columns 8 and 9 as the gap.
  EXPECT_EQ(GlyphAt(*s, 10), 34);
  EXPECT_EQ(s->PixelTop(8, 0), ArcadeColor32{});
  EXPECT_EQ(s->PixelTop(9, 3), ArcadeColor32{});
}

TEST_F(BitFontTest, EmptyTextAndMissingSheetGiveNoPicture) {
  CBITFONT font(pack.resources, "font_8x8", 8, 8, 32, 126, 95, 0);
  EXPECT_EQ(font.CreateTextSprite(""), nullptr);
  ArcadeLogCapture log;
  CBITFONT missing(pack.resources, "font_none", 8, 8, 32, 126, 95, 0);
  EXPECT_FALSE(missing.loaded());
  EXPECT_EQ(missing.CreateTextSprite("A"), nullptr);
  EXPECT_EQ(log.Count("BitFont not loaded. fontName:font_none , width:8 , height:8"), 1);
}

TEST_F(BitFontTest, GlyphPicturesByCharacter) {
  CBITFONT font(pack.resources, "font_8x8", 8, 8, 32, 126, 95, 0);
  auto g = font.GetCharSprite('A');
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->PixelTop(0, 0).r, 33);
  // 10 - 32 is negative, so there is no glyph and no fallback.
  EXPECT_EQ(font.GetCharSprite(10), nullptr);
}

}  // namespace
