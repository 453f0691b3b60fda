#pragma once

#include <memory>

#include "features/minigames/arcade/ArcadeTexture.h"

// A drawable picture: a rectangle of a texture (x, y from the texture's
// bottom-left), its pivot in pixels from the rectangle's bottom-left, and
// its pixels per scene unit. The engine's own pictures have the top-left
// pivot and 100 pixels per unit.
struct ArcadeSprite {
  std::shared_ptr<ArcadeTexture> texture;
  int rectX = 0;
  int rectY = 0;
  int rectW = 0;
  int rectH = 0;
  float pivotX = 0.0f;
  float pivotY = 0.0f;
  float pixelsPerUnit = 100.0f;

  // A picture over the whole texture with the top-left pivot.
  static std::shared_ptr<ArcadeSprite> WholeTopLeft(std::shared_ptr<ArcadeTexture> texture, float pixelsPerUnit = 100.0f);

  // Pixel (x, y) of the picture counted from its top-left corner.
  ArcadeColor32 PixelTop(int x, int y) const;
};
