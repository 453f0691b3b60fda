#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/soft/RgbaImage.h"

namespace engine {
class GlyphFont;
}

// A small generated sprite for the sample world: a coloured shape with a
// darker rim and a short label (a glyph or a few letters) in its middle, so
// that every icon kind reads apart on a screen capture.
class IconSprite {
 public:
  enum class Shape { Circle, Square, Diamond, Bar };

  struct Look {
    Shape shape = Shape::Square;
    engine::Color color{0.5f, 0.5f, 0.5f, 1.0f};
    std::string label;
    int width = 64;
    int height = 64;
  };

  // "circle", "square", "diamond", "bar"; none for anything else.
  static std::optional<Shape> ParseShape(std::string_view text);
  // "#rrggbb" or "#rrggbbaa"; none for anything else.
  static std::optional<engine::Color> ParseColor(std::string_view text);

  // The picture, its label in `font` (left out when the font did not load).
  static engine::RgbaImage Draw(const Look& look, engine::GlyphFont& font);
  // Its PNG file's bytes; none (and `error`) for an empty size.
  static std::optional<std::string> Png(const Look& look, engine::GlyphFont& font, std::string& error);
};
