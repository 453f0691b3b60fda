/*
 * Reports the laid-out text of a label in rect units. textInfo reads glyphs, characters, runs and
 * lines from the cached text generator and scales them by the label's pixels per unit. The
 * wrapping and overflow setters pass their choice on to the base class, which does the layout.
 */
#include "engine/ui/RichTextLabel.h"

namespace engine {
namespace {

bool Invisible(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\n' || cp == 0x3000 || cp < 0x20; }

}  // namespace

void RichTextLabel::SetEnableWordWrapping(bool value) {
  SetHorizontalOverflow(value ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
}

void RichTextLabel::SetOverflowMode(OverflowMode mode) {
  overflowMode_ = mode;
  // Only Truncate changes the vertical layout; every other mode is remembered but lays out as
  // Overflow.
  SetVerticalOverflow(mode == OverflowMode::Truncate ? VerticalWrapMode::Truncate : VerticalWrapMode::Overflow);
}

void RichTextLabel::ForceMeshUpdate() { Rebuild(); }

// Refills info_ on each call, so a reference from an earlier call shows the new contents and
// pointers into its vectors do not last.
const RichTextLabel::TextInfo& RichTextLabel::textInfo() const {
  const TextGenerator& g = cachedTextGenerator();
  // With 2 pixels per unit, a cursor at 30 and a width of 10 give an origin of 15 and an advance
  // of 20.
  const float unit = 1.0f / pixelsPerUnit();
  const std::vector<TextRun>& runs = g.runs();
  info_ = TextInfo{};
  const auto& glyphs = g.glyphs();
  const auto& chars = g.characters();
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const TextGenerator::Glyph& gl = glyphs[i];
    const UICharInfo& c = chars[i];
    CharacterInfo ci;
    ci.character = gl.cp;
    ci.index = static_cast<int>(gl.sourceIndex);
    ci.lineNumber = gl.line;
    ci.origin = c.cursorPos.x * unit;
    ci.xAdvance = (c.cursorPos.x + c.charWidth) * unit;
    ci.topLeft = {ci.origin, c.cursorPos.y * unit};
    // The y axis points up, so the bottom lies the glyph size below the cursor's top.
    ci.bottomRight = {ci.xAdvance, (c.cursorPos.y - gl.size) * unit};
    ci.isVisible = !Invisible(gl.cp);
    ci.color = color();
    if (gl.run >= 0) {
      const TextRun& r = runs[static_cast<std::size_t>(gl.run)];
      // A run's own colour, or a sprite's tint, wins over the label colour.
      if (r.hasColor) ci.color = r.color;
      ci.sprite = r.sprite;
      ci.spriteName = r.spriteName;
      ci.link = r.link;
    }
    info_.characterInfo.push_back(ci);
  }
  info_.characterCount = static_cast<int>(info_.characterInfo.size());
  const auto& lines = g.lines();
  for (std::size_t li = 0; li < lines.size(); ++li) {
    LineInfo l;
    l.firstCharacterIndex = lines[li].startCharIdx;
    // A line ends where the next begins, the last one at the character count: with starts 0 and 5
    // in 8 characters, the second line covers 5 to 7 and counts 3.
    const int next = li + 1 < lines.size() ? lines[li + 1].startCharIdx : info_.characterCount;
    l.lastCharacterIndex = next - 1;
    l.characterCount = next - l.firstCharacterIndex;
    l.ascender = lines[li].topY * unit;
    l.lineHeight = lines[li].height * unit;
    l.descender = l.ascender - l.lineHeight;
    for (int k = l.firstCharacterIndex; k < next; ++k) l.width += chars[static_cast<std::size_t>(k)].charWidth * unit;
    info_.lineInfo.push_back(l);
  }
  info_.lineCount = static_cast<int>(info_.lineInfo.size());
  return info_;
}

Vector2 RichTextLabel::GetPreferredValues(std::string_view text) const {
  return {GetPreferredWidth(text), GetPreferredHeight(text)};
}

Vector2 RichTextLabel::GetPreferredValues(std::string_view text, float width, float height) const {
  (void)height;
  return {GetPreferredWidth(text), GetPreferredHeight(text, width)};
}

}  // namespace engine
