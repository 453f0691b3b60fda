/*
 * Makes a sprite over a whole texture and reads its applied pixels from the top, turning the rows
 * because textures count them from the bottom.
 */
#include "features/minigames/arcade/ArcadeSprite.h"

std::shared_ptr<ArcadeSprite> ArcadeSprite::WholeTopLeft(std::shared_ptr<ArcadeTexture> texture, float pixelsPerUnit) {
  auto s = std::make_shared<ArcadeSprite>();
  s->rectW = texture ? texture->width() : 0;
  s->rectH = texture ? texture->height() : 0;
  s->pivotY = static_cast<float>(s->rectH);
  s->pixelsPerUnit = pixelsPerUnit;
  s->texture = std::move(texture);
  return s;
}

ArcadeColor32 ArcadeSprite::PixelTop(int x, int y) const {
  if (!texture || x < 0 || y < 0 || x >= rectW || y >= rectH) return {};
  // With rectY 48 and rectH 16, y 0 reads texture row 63 and y 15 row 48.
  return texture->GetAppliedPixel(rectX + x, rectY + rectH - 1 - y);
}
