#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {

// A stretch of rich text with one style: what the markup says about it.
struct TextRun {
  std::string text;  // UTF-8; empty for a sprite run
  bool hasColor = false;
  Color color = Color::White();
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  // <size=N>: the font size in units; 0 keeps the label's size.
  float size = 0.0f;
  // <size=N%>: a factor on the label's size (1 without).
  float sizeScale = 1.0f;
  // <sprite=N> or <sprite name="...">: a sprite in place of text.
  int sprite = -1;
  std::string spriteName;
  // <link="id">...</link>
  std::string link;

  bool isSprite() const { return sprite >= 0 || !spriteName.empty(); }
};

}  // namespace engine
