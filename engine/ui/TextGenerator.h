#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextGenerationSettings.h"
#include "engine/ui/TextRun.h"
#include "engine/ui/UIVertex.h"

namespace engine {

// A character's place: cursorPos is the left edge and the top of its line.
struct UICharInfo {
  Vector2 cursorPos;
  float charWidth = 0.0f;
};

// A laid-out line: its first character, height and top.
struct UILineInfo {
  int startCharIdx = 0;
  float height = 0.0f;
  float topY = 0.0f;
  float leading = 0.0f;
};

// Lays text out with fixed advances (no font files): a character advances
// half the font size, a full-width one (CJK, kana, Hangul, full-width forms)
// the whole size, a sprite one em, a tab two ems; control characters and
// markup nothing. A line is as high as its largest character times the line
// spacing. Wrapping breaks after spaces and before and after full-width
// characters, never inside a word: a word wider than the line stands alone
// on its line; words glued with no-break spaces break there only when the
// glued run alone is wider than the line.
//
// Coordinates are pixels in the rect's local space (pivot at the origin).
// As the engine's text generator does, the character list ends with one
// extra entry for the cursor after the text, and the vertex list holds four
// vertices per character entry, that extra one included.
class TextGenerator {
 public:
  // One character entry beside its UICharInfo.
  struct Glyph {
    char32_t cp = 0;
    std::size_t sourceIndex = 0;
    int run = -1;
    int line = 0;
    bool markup = false;
    float size = 0.0f;  // pixels
  };

  bool Populate(std::string_view text, const TextGenerationSettings& settings);

  const std::vector<UICharInfo>& characters() const { return characters_; }
  const std::vector<UILineInfo>& lines() const { return lines_; }
  const std::vector<UIVertex>& verts() const { return verts_; }
  // Entries without the final cursor entry.
  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  const std::vector<TextRun>& runs() const { return runs_; }
  int characterCount() const { return static_cast<int>(characters_.size()); }
  int characterCountVisible() const;
  int lineCount() const { return static_cast<int>(lines_.size()); }
  Rect rectExtents() const { return extents_; }
  // Lines were dropped because they did not fit the height.
  bool truncated() const { return truncated_; }
  // Width of the widest line.
  float maxLineWidth() const { return maxLineWidth_; }
  // Sum of the line heights.
  float totalHeight() const { return totalHeight_; }

  // Pixels: the widest line with no wrapping, and the height of the text
  // wrapped at the settings' width with no truncation.
  float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
  float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

 private:
  std::vector<UICharInfo> characters_;
  std::vector<UILineInfo> lines_;
  std::vector<UIVertex> verts_;
  std::vector<Glyph> glyphs_;
  std::vector<TextRun> runs_;
  Rect extents_;
  bool truncated_ = false;
  float maxLineWidth_ = 0.0f;
  float totalHeight_ = 0.0f;
};

}  // namespace engine
