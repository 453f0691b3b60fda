/*
 * Turns UTF-8 text into placed characters, lines and quads in three stages. Entries parses the
 * markup and gives each kept character a pixel size and an advance, BreakLines picks the entries
 * that start lines, and Populate measures the lines, drops those beyond the height, places the
 * rest and builds the vertices. characters_ and glyphs_ share their indexes, with the cursor as
 * one entry more in characters_. Populate replaces the previous result, and the two measuring
 * methods go through it, so they overwrite a layout too.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>

#include "engine/ui/RichText.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Slack in pixels, so that rounding in summed advances or heights does not push out content that
// exactly fills the rect.
constexpr float kFit = 1e-3f;

struct Entry {
  char32_t cp = 0;
  std::size_t source = 0;
  int run = -1;
  bool markup = false;
  float size = 0.0f;
  float advance = 0.0f;
};

bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

constexpr char32_t kNoBreakSpace = 0x00A0;

// The tab is tested before the other control characters because it is itself below 0x20. U+FFFC
// stands for a sprite.
float Advance(char32_t cp, float size, bool markup) {
  if (markup || cp == U'\n' || cp == U'\r') return 0.0f;
  if (cp == U'\t') return size * 2.0f;
  if (cp < 0x20) return 0.0f;
  if (cp == 0xFFFC) return size;
  return Utf8::IsFullWidth(cp) ? size : size * 0.5f;
}

std::vector<Entry> Entries(std::string_view text, const TextGenerationSettings& s, std::vector<TextRun>& runs) {
  RichText::Parsed parsed = RichText::Parse(text, s.richText, s.sprites);
  runs = std::move(parsed.runs);
  const float base = s.fontSize * s.scaleFactor;
  std::vector<Entry> out;
  out.reserve(parsed.items.size());
  for (const RichText::Item& item : parsed.items) {
    if (item.markup && !s.keepMarkupCharacters) continue;
    Entry e;
    e.cp = item.cp;
    e.source = item.sourceIndex;
    e.run = item.run;
    e.markup = item.markup;
    e.size = base;
    if (item.run >= 0) {
      const TextRun& r = runs[static_cast<std::size_t>(item.run)];
      // A run's absolute size is in units and needs the scale factor, which base already has. At
      // scale 2, size 12 gives 24 pixels, while a factor of 1.5 on a 20-unit text gives 40 x 1.5 =
      // 60.
      e.size = (r.size > 0.0f ? r.size * s.scaleFactor : base) * r.sizeScale;
    }
    e.advance = Advance(e.cp, e.size, e.markup);
    out.push_back(e);
  }
  return out;
}

// Indexes of the entries that start a line. A line breaks after a space
// and before and after a full-width character; a word is never cut: one
// wider than the line stays whole on a line of its own. Words glued with
// no-break spaces stay together while they fit, and break at those spaces
// only when the glued run alone is wider than the line.
std::vector<std::size_t> BreakLines(const std::vector<Entry>& entries, const TextGenerationSettings& s) {
  const float width = s.generationExtents.x;
  const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0.0f;
  // Entry 0 starts a line even when there are no entries, so empty text still yields one line
  // start.
  std::vector<std::size_t> starts{0};
  float x = 0.0f;
  // The last entries after which the line may end, -1 for none; glueAfter is the fallback kept for
  // no-break spaces.
  long breakAfter = -1;
  long glueAfter = -1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    if (e.cp == U'\n' && !e.markup) {
      starts.push_back(i + 1);
      x = 0.0f;
      breakAfter = glueAfter = -1;
      continue;
    }
    const long lineStart = static_cast<long>(starts.back());
    // Allows a break before a full-width character, except at the line's start, where it would
    // leave an empty line.
    if (Utf8::IsFullWidth(e.cp) && static_cast<long>(i) > lineStart) breakAfter = static_cast<long>(i) - 1;
    // Spaces do not force a wrap: they hang past the edge, and the next character that advances
    // does it.
    const bool spills = wrap && e.advance > 0.0f && x + e.advance > width + kFit && !IsSpace(e.cp) &&
                        e.cp != kNoBreakSpace;
    const long at = breakAfter >= lineStart ? breakAfter : glueAfter >= lineStart ? glueAfter : -1;
    if (spills && at >= 0) {
      const std::size_t start = static_cast<std::size_t>(at + 1);
      starts.push_back(start);
      x = 0.0f;
      // Entries between the break and i move down too, so their width opens the new line. With "ab
      // abcdefgh" in 50, c spills after a and b, and x restarts at 20.
      for (std::size_t k = start; k < i; ++k) x += entries[k].advance;
      breakAfter = glueAfter = -1;
    }
    x += e.advance;
    if (IsSpace(e.cp) || Utf8::IsFullWidth(e.cp)) breakAfter = static_cast<long>(i);
    if (e.cp == kNoBreakSpace) glueAfter = static_cast<long>(i);
  }
  return starts;
}

}  // namespace

// Spaces count; characters on truncated lines do not, as they have no glyph.
int TextGenerator::characterCountVisible() const {
  int n = 0;
  for (const Glyph& g : glyphs_)
    if (!g.markup && g.cp != U'\n') ++n;
  return n;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s) {
  characters_.clear();
  lines_.clear();
  verts_.clear();
  glyphs_.clear();
  truncated_ = false;
  maxLineWidth_ = 0.0f;
  totalHeight_ = 0.0f;

  const std::vector<Entry> entries = Entries(text, s, runs_);
  const std::vector<std::size_t> starts = BreakLines(entries, s);
  const float baseSize = s.fontSize * s.scaleFactor;
  const float W = s.generationExtents.x;
  const float H = s.generationExtents.y;

  struct Line {
    std::size_t begin, end;
    float width, height;
  };
  std::vector<Line> lines;
  float total = 0.0f;
  for (std::size_t li = 0; li < starts.size(); ++li) {
    const std::size_t begin = starts[li];
    const std::size_t end = li + 1 < starts.size() ? starts[li + 1] : entries.size();
    float width = 0.0f;
    float size = 0.0f;
    for (std::size_t k = begin; k < end; ++k) {
      width += entries[k].advance;
      // Markup and newlines do not count, so an empty line falls back to the base size.
      if (!entries[k].markup && entries[k].cp != U'\n') size = std::max(size, entries[k].size);
    }
    const float height = (size > 0.0f ? size : baseSize) * s.lineSpacing;
    // The first line that does not fit ends the loop, even if a later one is lower. This can leave
    // no lines at all.
    if (s.verticalOverflow == VerticalWrapMode::Truncate && H > 0.0f && total + height > H + kFit) {
      truncated_ = true;
      break;
    }
    lines.push_back(Line{begin, end, width, height});
    total += height;
    maxLineWidth_ = std::max(maxLineWidth_, width);
  }
  totalHeight_ = total;

  // Left and bottom edges relative to the pivot: -100 and -50 for 200 x 100 with a centred pivot.
  // With 40 of lines in the middle, top is then -50 + 100 - 60 x 0.5 = 20.
  const float rx = -s.pivot.x * W;
  const float ry = -s.pivot.y * H;
  const float top = ry + H - (H - total) * VerticalFraction(s.textAnchor);
  const float h = HorizontalFraction(s.textAnchor);
  float y = H > 0.0f ? top : 0.0f;
  float minX = 0.0f;
  float maxX = 0.0f;
  Vector2 cursor;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    const float x0 = rx + (W - line.width) * h;
    if (li == 0 || x0 < minX) minX = x0;
    if (li == 0 || x0 + line.width > maxX) maxX = x0 + line.width;
    lines_.push_back(UILineInfo{static_cast<int>(characters_.size()), line.height, y, 0.0f});
    float x = x0;
    for (std::size_t k = line.begin; k < line.end; ++k) {
      const Entry& e = entries[k];
      characters_.push_back(UICharInfo{Vector2(x, y), e.advance});
      glyphs_.push_back(Glyph{e.cp, e.source, e.run, static_cast<int>(li), e.markup, e.size});
      x += e.advance;
    }
    // Taken before y moves down, so the cursor stays on the last line.
    cursor = {x, y};
    y -= line.height;
  }
  if (lines.empty()) cursor = {rx + W * h, H > 0.0f ? top : 0.0f};
  characters_.push_back(UICharInfo{cursor, 0.0f});
  const float topY = lines_.empty() ? cursor.y : lines_.front().topY;
  extents_ = Rect::MinMaxRect(minX, topY - total, maxX, topY);

  for (std::size_t i = 0; i < characters_.size(); ++i) {
    const UICharInfo& c = characters_[i];
    Color color = s.color;
    float size = baseSize;
    // The cursor entry has no glyph and gets a quad of no area. Markup gets one as well, which
    // keeps four vertices to every entry.
    if (i < glyphs_.size()) {
      const Glyph& g = glyphs_[i];
      size = g.markup ? 0.0f : g.size;
      if (g.run >= 0 && runs_[static_cast<std::size_t>(g.run)].hasColor) color = color * runs_[static_cast<std::size_t>(g.run)].color;
    } else {
      size = 0.0f;
    }
    const float x0 = c.cursorPos.x;
    const float x1 = x0 + c.charWidth;
    const float y1 = c.cursorPos.y;
    // A quad hangs from the line's top by the character's own size, so small characters on a tall
    // line align at the top.
    const float y0 = y1 - size;
    verts_.push_back(UIVertex{Vector3(x0, y0, 0.0f), color, Vector2(0.0f, 0.0f)});
    verts_.push_back(UIVertex{Vector3(x0, y1, 0.0f), color, Vector2(0.0f, 1.0f)});
    verts_.push_back(UIVertex{Vector3(x1, y1, 0.0f), color, Vector2(1.0f, 1.0f)});
    verts_.push_back(UIVertex{Vector3(x1, y0, 0.0f), color, Vector2(1.0f, 0.0f)});
  }
  return true;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
  TextGenerationSettings s = settings;
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.generationExtents = Vector2::Zero();
  Populate(text, s);
  return maxLineWidth_;
}

// Zero height means unbounded, while the caller's width and wrap mode stay in force.
float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
  TextGenerationSettings s = settings;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.generationExtents.y = 0.0f;
  Populate(text, s);
  return totalHeight_;
}

}  // namespace engine
