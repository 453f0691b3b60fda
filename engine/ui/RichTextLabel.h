#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextBase.h"

namespace engine {

// The rich-text label of the UI: text with markup parsed into runs (colours,
// sizes, styles, links, sprites), measured with the fixed advances, and a
// text info of the visible characters and lines in rect units. Defaults:
// size 36, upper left, word wrapping on, overflow.
class RichTextLabel : public TextBase {
 public:
  enum class OverflowMode { Overflow = 0, Ellipsis = 1, Masking = 2, Truncate = 3, ScrollRect = 4, Page = 5, Linked = 6 };

  struct CharacterInfo {
    char32_t character = 0;
    int index = 0;          // code point index in the source text
    int lineNumber = 0;
    float origin = 0.0f;    // left edge (cursor x)
    float xAdvance = 0.0f;  // right edge
    Vector2 topLeft;
    Vector2 bottomRight;
    bool isVisible = false;  // draws something (not a space or a break)
    Color color = Color::White();
    int sprite = -1;  // sprite index of a sprite character
    std::string spriteName;
    std::string link;
  };
  struct LineInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1;
    int characterCount = 0;
    float ascender = 0.0f;  // top
    float descender = 0.0f;  // bottom
    float lineHeight = 0.0f;
    float width = 0.0f;
  };
  struct TextInfo {
    int characterCount = 0;
    int lineCount = 0;
    std::vector<CharacterInfo> characterInfo;
    std::vector<LineInfo> lineInfo;
  };

  RichTextLabel() : TextBase(36.0f, false, true) { SetVerticalOverflow(VerticalWrapMode::Overflow); }

  bool enableWordWrapping() const { return horizontalOverflow() == HorizontalWrapMode::Wrap; }
  void SetEnableWordWrapping(bool value);
  OverflowMode overflowMode() const { return overflowMode_; }
  // Truncate cuts lines that do not fit the height; the others keep them.
  void SetOverflowMode(OverflowMode mode);
  int maxVisibleCharacters() const { return maxVisibleCharacters_; }
  void SetMaxVisibleCharacters(int count) { maxVisibleCharacters_ = count; }

  // The laid-out visible characters and lines (rect units), up to date.
  const TextInfo& textInfo() const;
  void ForceMeshUpdate();
  // Preferred width and height of a text: unwrapped width, and height
  // wrapped at the rect's width (or at `width`).
  Vector2 GetPreferredValues(std::string_view text) const;
  Vector2 GetPreferredValues(std::string_view text, float width, float height) const;

 private:
  OverflowMode overflowMode_ = OverflowMode::Overflow;
  int maxVisibleCharacters_ = 99999;
  mutable TextInfo info_;
};

}  // namespace engine
