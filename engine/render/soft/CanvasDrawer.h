#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Canvas;
class GlyphFont;
class Graphic;
class Rasterizer;
class RgbaImage;
class TextBase;

// Draws the UI over the world: the graphics of every drawn root canvas, in
// the canvases' sorting order and then in hierarchy order, each as the
// mesh it built (rect frames with their colour, a sprite's pixels when it
// carries them, and a darker edge round images), faded by their canvas
// groups. Text is drawn line by line with the font's own advances, inside
// the cells the text layout gave each line (and a wrapping text inside its
// box). Overlay canvases
// map their world space (the screen in pixels) onto the picture; camera
// and world-space canvases go through their camera; those whose camera
// draws into a texture are left out. A raw image showing the texture a
// camera draws into shows that camera's picture.
class CanvasDrawer {
 public:
  CanvasDrawer(Rasterizer& raster, RgbaImage& target, GlyphFont* font);

  void Draw();
  // The graphics in the order they are drawn.
  static std::vector<Graphic*> DrawOrder();
  // The colour a graphic is drawn with: its own, faded by its canvas
  // groups; nothing is drawn at alpha zero.
  static Color TintOf(const Graphic& graphic);
  // Where a graphic's rect frame falls on the picture (pixels from the top
  // left); none off its canvas or behind the camera.
  std::optional<Rect> PictureRect(const Graphic& graphic) const;

 private:
  // Picture pixels of a graphic's local point; none behind the camera.
  std::optional<Vector2> ToPicture(const Canvas& root, const Graphic& graphic, const Vector3& local) const;
  void DrawGraphic(const Graphic& graphic);
  void DrawMesh(const Canvas& root, const Graphic& graphic, const Color& tint);
  // A raw image showing a camera's target texture shows what that camera
  // sees.
  void DrawCameraPicture(const Graphic& graphic, const Camera& camera, const Color& tint);
  // The edge of an image's rect frame.
  void DrawFrame(const Canvas& root, const Graphic& graphic, const Color& tint);
  void DrawText(const Canvas& root, const TextBase& text, const Color& tint);
  // Glyphs [begin, end) of one line, their quads from `firstQuad` on.
  void DrawLine(const Canvas& root, const TextBase& text, std::size_t firstQuad, std::size_t begin, std::size_t end,
                float align, const Color& tint);

  Rasterizer& raster_;
  RgbaImage& target_;
  GlyphFont* font_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
};

}  // namespace engine
