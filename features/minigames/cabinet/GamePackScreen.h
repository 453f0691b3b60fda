#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/soft/RgbaImage.h"

namespace engine {
class Camera;
class Canvas;
class SceneObject;
class Sprite;
class TextBase;
}  // namespace engine

struct ArcadeSprite;

// The game screen of a pack made of plain scene objects, as its game
// camera draws it into the monitor's picture: the camera's clear colour,
// the sprites under the pack's root that the camera shows (by sorting
// order, then hierarchy order; placed by the camera's orthographic view,
// unturned), then the pack's canvas laid over the whole screen (its images
// and buttons as their sprite's pixels or their colour, its texts in the
// packs' 8 x 8 font, one line placed by the text's alignment and cut at
// its rect). RGBA, rows from the top.
class GamePackScreen {
 public:
  static constexpr int kGlyph = 8;

  GamePackScreen(int width, int height);

  // The font's glyphs from the space on; without them texts are left out.
  void SetFont(std::vector<std::shared_ptr<ArcadeSprite>> glyphs) { glyphs_ = std::move(glyphs); }

  void Draw(const engine::Camera& camera, const engine::SceneObject& root, const engine::Canvas* canvas);
  const engine::RgbaImage& image() const { return image_; }
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }

 private:
  void Clear(const engine::Color& color);
  void DrawSprites(const engine::Camera& camera, const engine::SceneObject& root);
  void DrawCanvas(const engine::Canvas& canvas);
  // A text's line inside its rect (pixels from the top-left).
  void DrawText(const engine::TextBase& text, const engine::Rect& rect);
  // A rect in pixels from the top-left corner, filled with the sprite's
  // pixels (stretched) or, without pixels, with the tint alone.
  void Fill(const engine::Rect& rect, const engine::Sprite* sprite, const engine::Color& tint);
  void Blend(int x, int y, const engine::Color& color);

  int width_;
  int height_;
  engine::RgbaImage image_;
  std::vector<std::shared_ptr<ArcadeSprite>> glyphs_;
};
