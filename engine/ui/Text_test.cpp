/*
 * Pins down how markup is parsed and how text is measured, wrapped, placed, truncated and meshed.
 * The fixture makes texts and labels under a canvas, and the tests read them back through their
 * generator, text info or mesh. At font size 20, which the layout tests use, a half-width
 * character advances 10, a full-width one or a sprite 20, and a line is 20 high; the expected
 * positions and sizes are built from these.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

using testing::UiTestScene;

// Google Test builds a new fixture for each test, so a canvas scale or text setting changed in one
// does not reach the next.
class TextTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    testing::EngineTest::SetUp();
    canvas = UiTestScene::MakeCanvas("Canvas");
  }
  // Needs the canvas from SetUp. T can be the plain text, which keeps the tags' characters in its
  // list, or the label, which leaves them out.
  template <class T>
  T* Make(Vector2 size, float fontSize) {
    RectTransform* rt = UiTestScene::MakeRect("text", canvas->transform(), {0, 0}, size);
    T* t = rt->sceneObject()->AddComponent<T>();
    t->SetFontSize(fontSize);
    return t;
  }
  Canvas* canvas = nullptr;
};

TEST_F(TextTest, MarkupIsParsedIntoRuns) {
  const auto runs = RichText::Runs("Hi <color=#FF0000>red</color> and <b>bold</b><sprite=2>!");
  // Tags make no runs of their own, but the sprite does: "Hi ", "red", " and ", "bold", the sprite
  // and "!".
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[0].text, "Hi ");
  EXPECT_FALSE(runs[0].hasColor);
  EXPECT_EQ(runs[1].text, "red");
  EXPECT_TRUE(runs[1].hasColor);
  EXPECT_EQ(runs[1].color, Color::Red());
  EXPECT_EQ(runs[2].text, " and ");
  EXPECT_EQ(runs[3].text, "bold");
  EXPECT_TRUE(runs[3].bold);
  EXPECT_EQ(runs[4].sprite, 2);
  EXPECT_TRUE(runs[4].text.empty());
  EXPECT_EQ(runs[5].text, "!");

  const auto nested = RichText::Runs("<color=green>a<color=#0000FF80>b</color>c</color><size=150%>d</size>");
  ASSERT_EQ(nested.size(), 4u);
  // The name green is the HTML colour, 128 of 255 rather than full green. Closing the inner tag
  // brings it back for c.
  EXPECT_EQ(nested[0].color, Color(0, 128.0f / 255.0f, 0, 1));
  // The fourth byte is alpha: 0x80 is 128, about 0.502.
  EXPECT_NEAR(nested[1].color.a, 128.0f / 255.0f, 1e-5);
  EXPECT_EQ(nested[2].color, Color(0, 128.0f / 255.0f, 0, 1));
  EXPECT_FLOAT_EQ(nested[3].sizeScale, 1.5f);

  // Unknown and malformed tags stay as text; a stray closing tag is hidden.
  EXPECT_EQ(RichText::Strip("<foo>x</color><color=nope>y"), "<foo>x<color=nope>y");
  // A sprite is stripped to U+FFFC, whose UTF-8 bytes are EF BF BC, so it still holds one
  // character's place.
  EXPECT_EQ(RichText::Strip("a<br>b<sprite name=\"coin\">"), "a\nb\xEF\xBF\xBC");
  EXPECT_EQ(RichText::Runs("<sprite name=\"coin\">")[0].spriteName, "coin");
}

TEST_F(TextTest, SpriteTagsTakeATintAndRefuseOtherAttributes) {
  // The tinted sprite inside a size tag, as the reward panels write it.
  const auto runs = RichText::Runs("<size=12><sprite=0 color=#95AACC></size> Defeat");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].sprite, 0);
  EXPECT_TRUE(runs[0].hasColor);
  Color tint;
  ASSERT_TRUE(RichText::ParseColor("#95AACC", tint));
  EXPECT_EQ(runs[0].color, tint);
  EXPECT_FLOAT_EQ(runs[0].size, 12.0f);
  EXPECT_EQ(runs[1].text, " Defeat");

  struct Case {
    const char* markup;
    const char* stripped;
  };
  // The first two are accepted and leave the placeholder. The others stay as written: a colour
  // that does not parse, an unknown attribute, a colour without a sprite, and an index that is not
  // a number.
  for (const Case& c : {Case{"<sprite index=3>", "\xEF\xBF\xBC"}, Case{"<sprite name=\"a b\" color=red>", "\xEF\xBF\xBC"},
                        Case{"<sprite=0 color=nope>", "<sprite=0 color=nope>"}, Case{"<sprite=0 spin=1>", "<sprite=0 spin=1>"},
                        Case{"<sprite color=red>", "<sprite color=red>"}, Case{"<sprite=x>", "<sprite=x>"}}) {
    EXPECT_EQ(RichText::Strip(c.markup), c.stripped) << c.markup;
  }
  EXPECT_EQ(RichText::Runs("<sprite name=\"a b\" color=red>")[0].spriteName, "a b");
}

TEST_F(TextTest, FixedAdvancesGivePreferredSizes) {
  RichTextLabel* label = Make<RichTextLabel>({500, 100}, 20);
  EXPECT_FLOAT_EQ(label->GetPreferredWidth("abc"), 30.0f);
  EXPECT_FLOAT_EQ(label->GetPreferredWidth("\xED\x95\x9C\xEA\xB8\x80"), 40.0f);  // two Hangul syllables
  EXPECT_FLOAT_EQ(label->GetPreferredWidth("ab\xE6\xBC\xA2"), 40.0f);            // two letters and a CJK ideograph
  EXPECT_FLOAT_EQ(label->GetPreferredWidth("a<sprite=0>b"), 40.0f);              // a sprite is one em
  // Two characters at 40 advance 20 each, and c adds 10 at the label's own size.
  EXPECT_FLOAT_EQ(label->GetPreferredWidth("<size=40>ab</size>c"), 50.0f);
  EXPECT_FLOAT_EQ(label->GetPreferredWidth("long line\nx"), 90.0f);
  // No width is passed, so the label's 500 applies and only the newline breaks.
  EXPECT_FLOAT_EQ(label->GetPreferredHeight("one\ntwo"), 40.0f);
  label->SetText("abcd");
  EXPECT_FLOAT_EQ(label->preferredWidth(), 40.0f);
  EXPECT_FLOAT_EQ(label->lineHeight(), 20.0f);
}

TEST_F(TextTest, WrappingBreaksAfterSpacesAndAroundFullWidthCharacters) {
  Text* text = Make<Text>({50, 200}, 20);
  text->SetText("hello world");
  const TextGenerator& g = text->cachedTextGenerator();
  // The space ends at 60, past the edge, but does not wrap; w would end at 70 and does.
  ASSERT_EQ(g.lineCount(), 2);
  EXPECT_EQ(g.lines()[1].startCharIdx, 6);  // "world"
  EXPECT_FLOAT_EQ(text->preferredHeight(), 40.0f);
  // Full-width characters may break anywhere: 5 of 20 fit a 100-wide line.
  text->SetFontSize(20);
  RectTransform::Of(text)->SetSizeDelta({100, 200});
  text->SetText("\xE6\xBC\xA2\xE6\xBC\xA2\xE6\xBC\xA2\xE6\xBC\xA2\xE6\xBC\xA2\xE6\xBC\xA2\xE6\xBC\xA2");
  // Five characters fill 100 exactly, which still fits; the sixth starts the second line.
  EXPECT_EQ(text->cachedTextGenerator().lineCount(), 2);
  EXPECT_EQ(text->cachedTextGenerator().lines()[1].startCharIdx, 5);
}

// Lines break between words, never inside one: a word wider than the line
// (a tab's caption in a narrow tab) keeps a line of its own.
TEST_F(TextTest, WrappingNeverCutsAWord) {
  struct Case {
    const char* text;
    float width;
    std::vector<int> lineStarts;
  };
  // Starts are character indexes, not byte offsets. In "ab abcdefgh cd" at 50, the first c would
  // reach 60, so the line breaks at 3; the long word then runs to 80 uncut, and the next break
  // comes after its space, at 12.
  const Case cases[] = {
      {"hello world", 50, {0, 6}},
      {"Search", 40, {0}},
      {"Growth", 50, {0}},
      {"Settle the bill", 40, {0, 7, 11}},
      {"ab abcdefgh cd", 50, {0, 3, 12}},
      {"abcdefghijkl", 100, {0}},
      {"ab\xE6\xBC\xA2\xE5\xAD\x97", 30, {0, 2, 3}},  // full-width characters break around themselves
      // Words glued with no-break spaces break there only when the run is
      // wider than the line, and at a plain space where there is one.
      {"Hello\u00A0is\u00A0anyone", 60, {0, 6, 9}},
      {"ok go\u00A0on", 60, {0, 3}},
  };
  Text* text = Make<Text>({100, 400}, 20);  // half-width characters advance 10, full-width ones 20
  for (const Case& c : cases) {
    // The new width reaches the cached layout through the extents it compares. A height of 400
    // holds the lines of every case, so none is truncated.
    RectTransform::Of(text)->SetSizeDelta({c.width, 400});
    text->SetText(c.text);
    std::vector<int> starts;
    for (const UILineInfo& line : text->cachedTextGenerator().lines()) starts.push_back(line.startCharIdx);
    EXPECT_EQ(starts, c.lineStarts) << c.text << " in " << c.width;
  }
}

TEST_F(TextTest, CharacterPositionsLinesAndAlignment) {
  Text* text = Make<Text>({200, 100}, 20);
  text->SetText("ab\ncd");
  const TextGenerator& g = text->cachedTextGenerator();
  ASSERT_EQ(g.characterCount(), 6);  // five characters and the end cursor
  EXPECT_EQ(g.verts().size(), 24u);
  EXPECT_FLOAT_EQ(g.characters()[1].cursorPos.x, -100.0f + 10.0f);
  EXPECT_FLOAT_EQ(g.characters()[1].charWidth, 10.0f);
  EXPECT_FLOAT_EQ(g.lines()[0].topY, 50.0f);
  EXPECT_FLOAT_EQ(g.lines()[1].topY, 30.0f);
  EXPECT_FLOAT_EQ(g.lines()[1].height, 20.0f);
  // Index 3 is c, since the newline at 2 has an entry too.
  EXPECT_FLOAT_EQ(g.characters()[3].cursorPos.y, 30.0f);

  text->SetAlignment(TextAnchor::MiddleCenter);
  // g and c are the same generator, refilled here for the new alignment.
  const TextGenerator& c = text->cachedTextGenerator();
  EXPECT_FLOAT_EQ(c.characters()[0].cursorPos.x, -10.0f);  // a 20-wide line centred
  EXPECT_FLOAT_EQ(c.lines()[0].topY, 20.0f);              // 40 of lines centred in 100
}

TEST_F(TextTest, PlainTextKeepsMarkupCharactersForIndexing) {
  Text* text = Make<Text>({400, 100}, 20);
  // Three characters, a colour tag (12), an 11-character link text.
  const std::string shown = "abc<color=blue>hyperlink!!</color>";
  text->SetText(shown);
  const TextGenerator& g = text->cachedTextGenerator();
  // 3 + 12 + 11 + 8 makes 34 characters, and the cursor is the 35th entry.
  ASSERT_EQ(g.characterCount(), static_cast<int>(Utf8::Length(shown)) + 1);
  // Indexes 3 to 14 are the opening tag, which adds no width, so only abc lies before the link.
  EXPECT_FLOAT_EQ(g.characters()[15].cursorPos.x, -200.0f + 30.0f);  // the link's first character
  EXPECT_FLOAT_EQ(g.characters()[14].charWidth, 0.0f);               // '>' of the tag
  EXPECT_FLOAT_EQ(g.characters()[15].charWidth, 10.0f);
  EXPECT_EQ(text->GetParsedText(), "abchyperlink!!");
}

TEST_F(TextTest, RichLabelTextInfoHoldsVisibleCharacters) {
  RichTextLabel* label = Make<RichTextLabel>({400, 100}, 20);
  label->SetText("ab<color=blue>cd</color> <sprite=3>");
  const auto& info = label->textInfo();
  // These are a, b, c, d, the space and the sprite; the label leaves the tags out.
  ASSERT_EQ(info.characterCount, 6);
  EXPECT_EQ(info.characterInfo[2].character, U'c');
  // This index still counts the source text: two letters and twelve tag characters come before c.
  EXPECT_EQ(info.characterInfo[2].index, 14);
  EXPECT_EQ(info.characterInfo[2].color, Color::Blue());
  EXPECT_FLOAT_EQ(info.characterInfo[2].origin, -200.0f + 20.0f);
  EXPECT_FLOAT_EQ(info.characterInfo[2].xAdvance, -200.0f + 30.0f);
  EXPECT_FALSE(info.characterInfo[4].isVisible);  // the space
  EXPECT_EQ(info.characterInfo[5].sprite, 3);
  ASSERT_EQ(info.lineCount, 1);
  // Five half-width characters and a sprite make 5 x 10 + 20.
  EXPECT_FLOAT_EQ(info.lineInfo[0].width, 70.0f);
  EXPECT_FLOAT_EQ(info.lineInfo[0].ascender - info.lineInfo[0].descender, 20.0f);
  EXPECT_EQ(label->GetParsedText(), "abcd \xEF\xBF\xBC");
}

TEST_F(TextTest, TruncationAndOverflow) {
  Text* text = Make<Text>({200, 30}, 20);
  text->SetText("one\ntwo\nthree");
  // The second line would end at 40, beyond the height of 30, so it and the third are dropped.
  EXPECT_EQ(text->lineCount(), 1);
  EXPECT_TRUE(text->isTextOverflowing());
  text->SetVerticalOverflow(VerticalWrapMode::Overflow);
  EXPECT_EQ(text->lineCount(), 3);
  RichTextLabel* label = Make<RichTextLabel>({200, 30}, 20);
  label->SetText("one\ntwo");
  EXPECT_EQ(label->textInfo().lineCount, 2);  // labels overflow by default
  label->SetOverflowMode(RichTextLabel::OverflowMode::Truncate);
  EXPECT_EQ(label->textInfo().lineCount, 1);
}

TEST_F(TextTest, MeasurementIsInCanvasUnitsWhateverTheScale) {
  CanvasScaler* scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
  scaler->SetScaleFactor(2.0f);
  Text* text = Make<Text>({200, 100}, 20);
  text->SetText("abcd");
  EXPECT_FLOAT_EQ(text->pixelsPerUnit(), 2.0f);
  // The font is 40 pixels at scale 2, so four characters take 80, and dividing by 2 gives 40
  // units.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 40.0f);
  EXPECT_FLOAT_EQ(text->cachedTextGenerator().characters()[1].charWidth, 20.0f);  // pixels
  text->Rebuild();
  ASSERT_FALSE(text->mesh().vertices().empty());
  // The 200-unit rect is 400 pixels wide with its left edge at -200, which the mesh halves.
  EXPECT_FLOAT_EQ(text->mesh().vertices()[0].position.x, -100.0f);  // back in units
  // A null set on purpose differs from a font never set, which would draw with the default one.
  text->SetFont(nullptr);
  text->Rebuild();
  EXPECT_TRUE(text->mesh().vertices().empty());  // no font, no mesh
}

}  // namespace
}  // namespace engine
