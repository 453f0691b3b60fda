#pragma once

#include "engine/render/soft/RgbaImage.h"

namespace engine {

class Camera;
class GlyphFont;

// A picture of what the engine holds, for people and tests: the world from
// the main camera (SceneDrawer) over the camera's clear colour, the head
// plates (PlateDrawer), the UI canvases (CanvasDrawer), then the last
// immediate-mode GUI pass (GuiDrawer). No lighting, no materials: shapes, colours,
// sprites' pixels and text.
class SoftRenderer {
 public:
  // Text is drawn with `font` (none: no text).
  explicit SoftRenderer(GlyphFont* font) : font_(font) {}

  // The picture at `width` x `height` pixels; the canvases' screen is
  // scaled onto it.
  RgbaImage Render(int width, int height);

  // The main camera, or else the first enabled camera; none without one.
  static Camera* ViewCamera();

 private:
  static void DrawCamerasAbove(const Camera& view, RgbaImage& picture);

  GlyphFont* font_;
};

}  // namespace engine
