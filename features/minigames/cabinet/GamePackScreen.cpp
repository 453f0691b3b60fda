/*
 * Paints a picture in software, back to front: Draw wipes the image to the camera's clear colour,
 * then lays the sprites over it, then the canvas if there is one. Sprites and canvas images both
 * become pixel rectangles measured from the top-left corner and go through Fill, while texts are
 * stamped glyph by glyph. Both routes end in Blend, which mixes one pixel into the image, so
 * whatever is drawn later covers what came before. Nothing carries over between calls except the
 * font and the size, since the wipe replaces every pixel.
 */
#include "features/minigames/cabinet/GamePackScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextBase.h"
#include "features/minigames/arcade/ArcadeSprite.h"
#include "features/minigames/cabinet/GamePackCanvas.h"

namespace {

// Clamping first keeps tint products outside 0..1 from wrapping round in the byte; 0.5 becomes
// 127.5 and rounds to 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

engine::RgbaImage::Pixel PixelOf(const engine::Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Takes the nearest texel without smoothing: u = 0.99 on a sprite 4 wide gives 3.96, so column 3.
// The caller must have passed the sprite through HasPixels, as the buffer is indexed unchecked.
engine::Color SampleOf(const engine::Sprite& sprite, float u, float v) {
  const std::vector<std::uint8_t>& px = sprite.pixels();
  const int x = std::clamp(static_cast<int>(u * static_cast<float>(sprite.width())), 0, sprite.width() - 1);
  const int y = std::clamp(static_cast<int>(v * static_cast<float>(sprite.height())), 0, sprite.height() - 1);
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(sprite.width()) + x) * 4;
  return engine::Color(px[at] / 255.0f, px[at + 1] / 255.0f, px[at + 2] / 255.0f, px[at + 3] / 255.0f);
}

bool HasPixels(const engine::Sprite* sprite) {
  return sprite && sprite->width() > 0 && sprite->height() > 0 &&
         sprite->pixels().size() >= static_cast<std::size_t>(sprite->width()) * sprite->height() * 4;
}

}  // namespace

// Negative sizes become zero, and image_ is built from the clamped members, so width_ and height_
// must stay declared before it.
GamePackScreen::GamePackScreen(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)), image_(width_, height_) {}

void GamePackScreen::Draw(const engine::Camera& camera, const engine::SceneObject& root, const engine::Canvas* canvas) {
  engine::Color clear = camera.backgroundColor();
  clear.a = 1.0f;
  Clear(clear);
  DrawSprites(camera, root);
  if (canvas) DrawCanvas(*canvas);
}

void GamePackScreen::Clear(const engine::Color& color) {
  engine::RgbaImage::Pixel fill = PixelOf(color);
  fill.a = 255;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) image_.Set(x, y, fill);
  }
}

void GamePackScreen::DrawSprites(const engine::Camera& camera, const engine::SceneObject& root) {
  if (camera.orthographicSize() <= 0.0f || height_ == 0) return;
  // The orthographic size is half the view's height in world units: 192 rows at size 6 give 192 /
  // 12 = 16 pixels per unit. Width uses the same scale, so a wider picture shows more of the
  // scene.
  const float ppu = static_cast<float>(height_) / (2.0f * camera.orthographicSize());
  std::vector<engine::SpriteRenderer*> shown;
  for (engine::SpriteRenderer* r : root.GetComponentsInChildren<engine::SpriteRenderer>(false)) {
    // The layer's range is tested before the shift, because shifting by a negative or too large
    // count is undefined.
    const int layer = r->sceneObject()->layer();
    if (r->isActiveAndEnabled() && layer >= 0 && layer < 32 && ((camera.cullingMask() >> layer) & 1u)) shown.push_back(r);
  }
  // The sort has to be stable: sprites with equal sortingOrder keep the order they were collected
  // in, and the later one lands on top.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const engine::SpriteRenderer* a, const engine::SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
  const engine::Transform* eye = camera.transform();
  for (const engine::SpriteRenderer* r : shown) {
    const engine::Vector3 at = eye->InverseTransformPoint(r->transform()->position());
    const engine::Vector3 scale = r->transform()->lossyScale();
    // Fill rejects negative extents, so a negative scale must lose its sign here for the sprite to
    // show.
    const float w = std::abs(r->size.x * scale.x) * ppu, h = std::abs(r->size.y * scale.y) * ppu;
    const float cx = static_cast<float>(width_) * 0.5f + at.x * ppu;
    // World y grows upwards and rows grow downwards, hence the minus: at 16 pixels per unit and
    // 192 rows, a sprite 2 units above the eye is centred on row 96 - 32 = 64.
    const float cy = static_cast<float>(height_) * 0.5f - at.y * ppu;
    Fill(engine::Rect(cx - w * 0.5f, cy - h * 0.5f, w, h), dynamic_cast<const engine::Sprite*>(r->sprite()), r->color);
  }
}

void GamePackScreen::DrawCanvas(const engine::Canvas& canvas) {
  for (const engine::Graphic* g : GamePackCanvas::Drawn(canvas)) {
    const engine::RectTransform* rect = g->rectTransform();
    if (!rect) continue;
    // The rect comes back measured from the bottom edge and is flipped below: with 192 rows, y =
    // 150 and height 40 end at 190, so the top row is 2.
    const std::optional<engine::Rect> on = GamePackCanvas::PixelRect(canvas, *rect, width_, height_);
    if (!on) continue;
    // Screen rows run from the top.
    const engine::Rect top(on->x, static_cast<float>(height_) - on->yMax(), on->width, on->height);
    if (const auto* image = dynamic_cast<const engine::Image*>(g)) {
      Fill(top, image->activeSprite(), g->color());
    } else if (const auto* text = dynamic_cast<const engine::TextBase*>(g)) {
      DrawText(*text, top);
    }
  }
}

void GamePackScreen::DrawText(const engine::TextBase& text, const engine::Rect& rect) {
  if (glyphs_.empty()) return;
  const std::string& line = text.text();
  // Each byte of the string takes one 8-pixel cell.
  const float width = static_cast<float>(line.size() * kGlyph);
  const float left = rect.xMin() + (rect.width - width) * engine::HorizontalFraction(text.alignment());
  const float top = rect.yMin() + (rect.height - kGlyph) * engine::VerticalFraction(text.alignment());
  // Its rect lies on the screen (so the places below fit whole numbers).
  if (!(rect.xMax() > 0.0f && rect.yMax() > 0.0f && rect.xMin() < static_cast<float>(width_) &&
        rect.yMin() < static_cast<float>(height_) && std::abs(left) < 1e6f && std::abs(top) < 1e6f)) {
    // The condition is negated as a whole so that a NaN, which fails every comparison, also leaves
    // here instead of reaching the integer casts.
    return;
  }
  const engine::Color tint = text.color();
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Going through unsigned char keeps bytes above 127 from turning negative; 'A' (65) gives
    // index 33.
    const int index = static_cast<unsigned char>(line[i]) - ' ';
    // A space or a character without a glyph draws nothing but still keeps its cell, as x0 is
    // worked out from i.
    if (index <= 0 || index >= static_cast<int>(glyphs_.size()) || !glyphs_[index] || !glyphs_[index]->texture) continue;
    const ArcadeSprite& glyph = *glyphs_[index];
    const int x0 = static_cast<int>(std::floor(left)) + static_cast<int>(i) * kGlyph;
    const int y0 = static_cast<int>(std::floor(top));
    for (int y = 0; y < std::min(kGlyph, glyph.rectH); ++y) {
      for (int x = 0; x < std::min(kGlyph, glyph.rectW); ++x) {
        const int px = x0 + x, py = y0 + y;
        // The pixel's centre decides whether it lies inside the rect, as in Fill.
        if (px < 0 || py < 0 || px >= width_ || py >= height_ || !rect.Contains(engine::Vector2(px + 0.5f, py + 0.5f))) continue;
        const ArcadeColor32 c = glyph.PixelTop(x, y);
        Blend(px, py, engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f) * tint);
      }
    }
  }
}

void GamePackScreen::Fill(const engine::Rect& rect, const engine::Sprite* sprite, const engine::Color& tint) {
  // Off the screen (or not numbers): nothing to draw.
  if (!(rect.width > 0.0f && rect.height > 0.0f && rect.xMax() > 0.0f && rect.yMax() > 0.0f &&
        rect.xMin() < static_cast<float>(width_) && rect.yMin() < static_cast<float>(height_))) {
    return;
  }
  const bool pixels = HasPixels(sprite);
  // The bounds are limited to the screen while still floats, so a huge rect cannot overflow the
  // cast to int.
  const int x0 = static_cast<int>(std::max(0.0f, std::floor(rect.xMin())));
  const int x1 = static_cast<int>(std::min(static_cast<float>(width_), std::ceil(rect.xMax())));
  const int y0 = static_cast<int>(std::max(0.0f, std::floor(rect.yMin())));
  const int y1 = static_cast<int>(std::min(static_cast<float>(height_), std::ceil(rect.yMax())));
  for (int y = y0; y < y1; ++y) {
    const float v = (static_cast<float>(y) + 0.5f - rect.yMin()) / rect.height;
    if (v < 0.0f || v >= 1.0f) continue;
    for (int x = x0; x < x1; ++x) {
      const float u = (static_cast<float>(x) + 0.5f - rect.xMin()) / rect.width;
      // Floor and ceil may take in a column too many, which this centre test drops: a rect from
      // 2.6 to 5.6 visits columns 2 to 5, but column 2 has its centre at 2.5 and is skipped.
      if (u < 0.0f || u >= 1.0f) continue;
      Blend(x, y, pixels ? SampleOf(*sprite, u, v) * tint : tint);
    }
  }
}

void GamePackScreen::Blend(int x, int y, const engine::Color& color) { image_.Blend(x, y, PixelOf(color)); }
