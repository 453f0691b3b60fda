/*
 * Draws an icon in memory and encodes it as PNG. The shape comes first, as a distance function
 * sampled several times per pixel to give smooth edges, a dark rim and light from the top; the
 * label is then painted over it. Shapes are worked out in a box from -1 to 1, so one formula
 * serves all sizes.
 */
#include "tools/bundlepacker/IconSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/render/soft/GlyphFont.h"
#include "engine/render/soft/PngFile.h"
#include "engine/render/soft/Rasterizer.h"

namespace {

using engine::Color;
using engine::RgbaImage;

// Samples per pixel side, for smooth edges.
constexpr int kSamples = 4;
// The rim's width as a share of the shorter side, and how dark it is.
constexpr float kRim = 0.08f;
constexpr float kRimShade = 0.45f;

// Where a point of the unit box (-1 to 1 on both axes, y down) lies: below
// 0 inside the shape, 0 on its edge.
float Distance(IconSprite::Shape shape, float x, float y, float aspect) {
  // Circle and diamond ignore the aspect, so in a picture that is not square they are stretched
  // with it.
  switch (shape) {
    case IconSprite::Shape::Circle: return std::sqrt(x * x + y * y) - 0.95f;
    case IconSprite::Shape::Diamond: return std::fabs(x) + std::fabs(y) - 0.97f;
    case IconSprite::Shape::Bar:
    case IconSprite::Shape::Square: {
      // A rounded box.
      const float r = shape == IconSprite::Shape::Bar ? 0.5f : 0.25f;
      // Widening x by the aspect keeps the corners round in a wide picture. For a 128 by 32 bar
      // the aspect is 4: at x 0.96, y 0, qx is 3.84 - 3.34 = 0.5, and less the radius 0.5 that is
      // 0, the edge.
      const float qx = std::fabs(x) * aspect - (aspect * 0.96f - r);
      const float qy = std::fabs(y) - (0.96f - r);
      const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
      return (std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r) / aspect;
    }
  }
  return 1.0f;
}

Color Shade(const Color& c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

void FillShape(RgbaImage& image, const IconSprite::Look& look) {
  const float aspect = static_cast<float>(look.width) / static_cast<float>(std::max(1, look.height));
  // The box is 2 units across, so a share of 0.08 of a side is 0.16 units.
  const float rim = kRim * 2.0f;
  for (int py = 0; py < look.height; ++py) {
    for (int px = 0; px < look.width; ++px) {
      float inside = 0.0f, body = 0.0f, light = 0.0f;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const float x = ((static_cast<float>(px) + (sx + 0.5f) / kSamples) / look.width) * 2.0f - 1.0f;
          const float y = ((static_cast<float>(py) + (sy + 0.5f) / kSamples) / look.height) * 2.0f - 1.0f;
          const float d = Distance(look.shape, x, y, aspect);
          if (d > 0.0f) continue;
          inside += 1.0f;
          if (d < -rim) body += 1.0f;
          // Runs from 1 at the top to 0 at the bottom.
          light += (1.0f - y) * 0.5f;
        }
      }
      // Keeps a pixel without any inside sample untouched, and the divisions below from dividing
      // by zero.
      if (inside == 0.0f) continue;
      const float n = kSamples * kSamples;
      // The body is lit from the top; the rim is darker.
      const float bodyShare = body / inside;
      const Color lit = Shade(look.color, 0.8f + 0.35f * (light / inside));
      const Color edge = Shade(look.color, kRimShade);
      // Colour is shared out among the inside samples only, while alpha counts all 16. With 8
      // inside, 4 of them body, the pixel is half lit and half rim colour at half the alpha, so
      // edges fade without darkening.
      Color c{lit.r * bodyShare + edge.r * (1 - bodyShare), lit.g * bodyShare + edge.g * (1 - bodyShare),
              lit.b * bodyShare + edge.b * (1 - bodyShare), look.color.a * inside / n};
      image.Set(px, py, engine::Rasterizer::ToPixel(c));
    }
  }
}

float LabelWidth(engine::GlyphFont& font, const std::u32string& text, int height) {
  float width = 0.0f;
  for (char32_t cp : text) {
    if (const engine::GlyphFont::Glyph* g = font.Get(cp, height)) width += g->advance;
  }
  return width;
}

void DrawLabel(RgbaImage& image, const IconSprite::Look& look, engine::GlyphFont& font) {
  if (look.label.empty() || !font.loaded()) return;
  const std::u32string text = engine::Utf8::Decode(look.label);
  const float room = static_cast<float>(look.width) * 0.78f;
  // Starts at 62 percent of the shorter side (39 for 64 pixels) and shrinks until the text fits 78
  // percent of the width. It stops at 6, so a very long label can still run over.
  int height = static_cast<int>(static_cast<float>(std::min(look.width, look.height)) * 0.62f);
  while (height > 6 && LabelWidth(font, text, height) > room) --height;
  const float width = LabelWidth(font, text, height);
  const float left = (static_cast<float>(look.width) - width) * 0.5f;
  const float baseline = (static_cast<float>(look.height) - height) * 0.5f + font.Ascent(height) - height * 0.04f;
  const Color shadow{0.0f, 0.0f, 0.0f, 0.7f};
  const float drop = std::max(1.0f, height / 16.0f);
  // The shadow goes first, shifted right and down, so that the white text covers it.
  for (const auto& [color, offset] : {std::pair{shadow, drop}, std::pair{Color::White(), 0.0f}}) {
    float pen = left + offset;
    for (char32_t cp : text) pen += font.Draw(image, cp, height, pen, baseline + offset, color);
  }
}

}  // namespace

std::optional<IconSprite::Shape> IconSprite::ParseShape(std::string_view text) {
  if (text == "circle") return Shape::Circle;
  if (text == "square") return Shape::Square;
  if (text == "diamond") return Shape::Diamond;
  if (text == "bar") return Shape::Bar;
  return std::nullopt;
}

std::optional<Color> IconSprite::ParseColor(std::string_view text) {
  Color parsed;
  // Asking for "#" first keeps colour names such as "blue" from reaching the parser.
  if (text.empty() || text.front() != '#' || !Color::TryParseHtml(text, parsed)) return std::nullopt;
  return parsed;
}

RgbaImage IconSprite::Draw(const Look& look, engine::GlyphFont& font) {
  RgbaImage image(look.width, look.height);
  // FillShape divides by both sides, so an empty picture is returned before it.
  if (image.empty()) return image;
  FillShape(image, look);
  DrawLabel(image, look, font);
  return image;
}

std::optional<std::string> IconSprite::Png(const Look& look, engine::GlyphFont& font, std::string& error) {
  return engine::PngFile::Encode(Draw(look, font), error);
}
